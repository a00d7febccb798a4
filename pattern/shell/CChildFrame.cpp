#include "pattern/shell/CChildFrame.h"

namespace goniax {

CChildFrame::~CChildFrame() {
    // While the frame is still whole: the view may look at it as it goes.
    ReleaseDocument();
}

}  // namespace goniax

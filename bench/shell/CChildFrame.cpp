#include "bench/shell/CChildFrame.h"

namespace vex {

CChildFrame::~CChildFrame() {
    // While the frame is still whole: the view may look at it as it goes.
    ReleaseDocument();
}

}  // namespace vex

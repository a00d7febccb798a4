#include "pattern/CChildFrame.h"

#include "pattern/CVexDoc.h"
#include "pattern/CVexView.h"

namespace goniax {

CChildFrame::CChildFrame(lab::MdiMainWindow* mainWindow, std::unique_ptr<CVexDoc> doc, CVexApp& app)
    : DocumentChild(mainWindow, std::move(doc)) {
    auto* view = new CVexView(Doc(), &app);
    Doc()->RefreshTitle();
    SetView(view);
}

CChildFrame::~CChildFrame() {
    // While the frame is still whole: the view may look at it as it goes.
    ReleaseDocument();
}

CVexDoc* CChildFrame::Doc() const {
    return static_cast<CVexDoc*>(Document());
}

CVexView* CChildFrame::View() const {
    return static_cast<CVexView*>(ViewWidget());
}

}  // namespace goniax

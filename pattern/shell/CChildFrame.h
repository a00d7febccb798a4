#pragma once

// The window of one pattern document: the document and its CVexView (see
// shared/ui/shell/ShellChildFrame.h).

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/PatternShell.h"
#include "shared/ui/shell/ShellChildFrame.h"

namespace goniax {

class CChildFrame : public lab::ShellChildFrame<PatternShell> {
    Q_OBJECT
public:
    using ShellChildFrame::ShellChildFrame;
    ~CChildFrame() override;

protected:
    // The view is repainted already; an open regression dialog showing this document reads
    // its fields again.
    void OnHistoryApplied() override;
};

}  // namespace goniax

#pragma once

// The window of one bench document: the document and its CVexView (see
// shared/ui/shell/ShellChildFrame.h).

#include "bench/document/CVexDoc.h"
#include "bench/shell/BenchShell.h"
#include "bench/shell/CVexView.h"
#include "shared/ui/shell/ShellChildFrame.h"

namespace vex {

class CChildFrame : public lab::ShellChildFrame<BenchShell> {
    Q_OBJECT
public:
    using ShellChildFrame::ShellChildFrame;
    ~CChildFrame() override;

protected:
    // The view's modeless point editor and regression dialog show the document again.
    void OnHistoryApplied() override;
};

}  // namespace vex

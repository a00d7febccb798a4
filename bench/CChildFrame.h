#pragma once

// The window of one bench document: the document and its CVexView (see
// shared/ui/ShellChildFrame.h).

#include "bench/BenchShell.h"
#include "bench/CVexDoc.h"
#include "bench/CVexView.h"
#include "shared/ui/ShellChildFrame.h"

namespace vex {

class CChildFrame : public lab::ShellChildFrame<BenchShell> {
    Q_OBJECT
public:
    using ShellChildFrame::ShellChildFrame;
    ~CChildFrame() override;
};

}  // namespace vex

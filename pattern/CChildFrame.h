#pragma once

// The window of one pattern document: the document and its CVexView (see
// shared/ui/ShellChildFrame.h).

#include "pattern/CVexDoc.h"
#include "pattern/CVexView.h"
#include "pattern/PatternShell.h"
#include "shared/ui/ShellChildFrame.h"

namespace goniax {

class CChildFrame : public lab::ShellChildFrame<PatternShell> {
    Q_OBJECT
public:
    using ShellChildFrame::ShellChildFrame;
    ~CChildFrame() override;
};

}  // namespace goniax

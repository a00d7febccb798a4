#pragma once

// The MDI child frame of one pattern document: it owns the document and its view, and gives the
// framework's file commands their document (title, file, modified flag, saving).

#include <memory>

#include "shared/ui/DocumentChild.h"

namespace goniax {

class CVexApp;
class CVexDoc;
class CVexView;

class CChildFrame : public lab::DocumentChild {
    Q_OBJECT
public:
    CChildFrame(lab::MdiMainWindow* mainWindow, std::unique_ptr<CVexDoc> doc, CVexApp& app);
    ~CChildFrame() override;

    CVexDoc* Doc() const;
    CVexView* View() const;
};

}  // namespace goniax

#pragma once

#include <vector>

#include "shared/ui/framework/CDialog.h"

namespace goniax {

class CVexApp;
class CVexDoc;

// "Copier/Coller" (dialog 143): copies one measured curve of an open document into a graph of
// the same or another document, or of a new window.
class CCopyPasteDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int TIMER_REFRESH = 53;
    static constexpr int MAX_ENTRIES = 20;

    explicit CCopyPasteDlg(CVexApp& app, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // Timer 53: keeps the radio buttons and "&OK" consistent with the chosen documents.
    void OnTimer(int id) override;
    void OnOK() override;
    void OnCancel() override;

    // Documents in window order from the active one; the drop-downs list them in this order.
    std::vector<CVexDoc*> m_docs;
    CVexDoc* m_pSource = nullptr;
    CVexDoc* m_pDestination = nullptr;  // null: "NOUVELLE"
    int m_sourceGraph = 0;
    int m_destinationGraph = 0;

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    CVexDoc* EntryOf(int controlId) const;
    void UpdateControls();

    CVexApp& m_app;
};

}  // namespace goniax

#pragma once

#include <cstdint>

#include "shared/ui/framework/CDialog.h"

namespace vex {

class CVexApp;
class CVexDoc;

// Chooses the graph a document shows and, for the three series graphs, which series are drawn
// (resource 135). Works on the application's current document.
class CCurveSelectDlg : public lab::CDialog {
    Q_OBJECT
public:
    explicit CCurveSelectDlg(CVexApp& app, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // A graph type radio button was chosen.
    void OnGraphRadio();
    // "&OK": Apply, then close.
    void OnOK() override;

    // Rows below the table capacity whose cell of series s's column for graph is set.
    int CountValues(int graph, int s) const;
    void UpdateBoxes();
    // Sets the graph type and the hidden bit of the chosen graph's three curves; false when the
    // controls were refused.
    bool Apply();

    int32_t m_graphRadio = -1;
    int32_t m_showSeries[3] = {0, 0, 0};

    CVexApp& m_app;
    int16_t m_docIndex;
    CVexDoc* m_pDoc;

protected:
    void DoDataExchange(lab::DataExchange& dx) override;
};

}  // namespace vex

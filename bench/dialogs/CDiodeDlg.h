#pragma once

#include <string>

#include "shared/ui/framework/CDialog.h"

namespace vex {

class CVexDoc;

// "Caractéristiques de la diode": the threshold, slope efficiency, series resistance and
// turn-on voltage of every series of a document that holds points, T0 from the
// temperatures typed for the series, and whether the construction lines are drawn on
// P=f(Ilaser). The choices are kept in the document as they are made.
class CDiodeDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_METHOD = 1301;
    static constexpr int ID_TEMPERATURE[3] = {1302, 1303, 1304};
    static constexpr int ID_RESULTS = 1305;
    static constexpr int ID_CONSTRUCTION = 1306;
    static constexpr int ID_COPY = 1307;

    explicit CDiodeDlg(CVexDoc& doc, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // The method, a temperature or the construction box changed: recompute and redraw.
    void OnChange();
    // "&Copier": every series as tab-separated text on the clipboard.
    void OnCopy();

    // The results block as the dialog shows it, and as Copier puts it.
    std::string ResultsText() const;
    std::string ResultsTsv() const;

signals:
    void RedrawViews();

private:
    // Reads the controls into the document's analysis; the text of a temperature that is not
    // a number leaves its series without one and is named in the results.
    void ReadControls();

    CVexDoc* m_pDoc;
    std::string m_refused;  // the lines naming refused temperatures
};

}  // namespace vex

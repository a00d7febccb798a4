#pragma once

#include <string>

#include "shared/ui/framework/CDialog.h"

namespace goniax {

class CVexDoc;

// "Caractéristiques du diagramme": one row per shown curve of a document (peak, widths at half
// and 1/e^2 intensity, asymmetry, centroid, the two exponents m), and whether the
// half-intensity angles are marked on the views.
class CEmissionDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_TABLE = 1401;
    static constexpr int ID_MARKS = 1402;
    static constexpr int ID_COPY = 1403;
    static constexpr int ID_MESSAGE = 1404;

    explicit CEmissionDlg(CVexDoc& doc, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // The marks box changed: kept in the document, the views redraw.
    void OnMarks();
    // "Co&pier": the table as tab-separated text on the clipboard.
    void OnCopy();

    // The table's text, a header line then one line per curve.
    std::string ResultsTsv() const;

signals:
    void RedrawViews();

private:
    CVexDoc* m_pDoc;
};

}  // namespace goniax

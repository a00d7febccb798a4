#pragma once

#include <QString>

#include <cstdint>

#include "shared/ui/framework/CDialog.h"

namespace vex {

class CVexApp;
class CVexDoc;
class CVexView;

// Modeless editor of the measurement table (resource 136): three consecutive rows, all twelve
// columns, the middle one editable. Bound for its life to the document current at opening.
class CPointEditDlg : public lab::CDialog {
    Q_OBJECT
public:
    // Middle, top and bottom line control numbers of each table column, and of the row numbers.
    static constexpr int MIDDLE_IDS[12] = {1006, 1007, 1008, 1009, 1010, 1011,
                                           1026, 1027, 1028, 1029, 1040, 1043};
    static constexpr int TOP_IDS[12] = {1012, 1013, 1014, 1015, 1016, 1030,
                                        1031, 1032, 1033, 1034, 1041, 1044};
    static constexpr int BOTTOM_IDS[12] = {1017, 1018, 1019, 1020, 1021, 1035,
                                           1036, 1037, 1038, 1039, 1042, 1045};
    static constexpr int ROW_NUMBER_IDS[3] = {1022, 1023, 1024};
    static constexpr int ID_STORE = 3;
    static constexpr int ID_CLEAR_ROW = 4;
    static constexpr int ID_NEXT_ROW = 5;
    static constexpr int ID_PREVIOUS_ROW = 6;
    static constexpr int ID_GO_TO_ROW = 7;
    static constexpr int ID_DOC_LABEL = 1003;
    static constexpr int ID_ROW = 1025;

    CPointEditDlg(CVexApp& app, CVexView* owner, QWidget* parent = nullptr);

    void OnInitDialog() override;
    void OnNextRow();      // "Ligne &suivante"
    void OnPreviousRow();  // "Ligne &précédante"
    void OnGoToRow();      // "&Aller à cette ligne"
    void OnClearRow();     // "&Effacer ligne"
    void OnStore();        // "&Mémoriser"
    void OnClose();        // "&Fermer", Escape
    // Shows row (brought into the table) in the middle line.
    void ShowRow(int row);

    void OnOK() override {}  // Enter does nothing
    void OnCancel() override { OnClose(); }

    // Closes without touching the owner view, which is going away.
    void DetachFromView();

    QString m_cells[3][12];  // top, middle, bottom line texts
    int32_t m_rowNumbers[3] = {0, 0, 0};
    int32_t m_row = 0;
    QString m_docLabel = QStringLiteral("?");

    CVexApp& m_app;
    int16_t m_docIndex;
    CVexDoc* m_pDoc;
    CVexView* m_pView;

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    int Capacity() const;
    bool RowInTable(int row) const { return row >= 0 && row < Capacity(); }
};

}  // namespace vex

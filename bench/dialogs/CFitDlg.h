#pragma once

#include <QString>

#include <cstdint>

#include "shared/ui/framework/CDialog.h"

namespace vex {

class CGraphSet;
class CVexApp;
class CVexDoc;

// Modeless regression dialog (resource 160): picks a curve of the current graph, collects the
// segments the view selects with the mouse, fits a line or a polynomial of order 2 to 7 through
// them and decides whether the fit is drawn. Bound for its life to the document current at
// opening; at most one exists in the program (CVexApp::m_fitDlgOpen).
class CFitDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int COEF_IDS[8] = {1010, 1011, 1012, 1013, 1014, 1015, 1017, 1018};
    static constexpr int CURVE_IDS[4] = {1004, 1006, 1007, 1008};
    static constexpr int ID_STATUS = 1003;
    static constexpr int ID_STATISTICS = 1020;
    static constexpr int ID_DRAW_FIT = 114;
    static constexpr int ID_TYPE = 135;
    static constexpr int ID_ADD = 6;
    static constexpr int ID_REMOVE = 7;
    static constexpr int ID_COMPUTE = 5;

    explicit CFitDlg(CVexApp& app, QWidget* owner = nullptr);

    void OnInitDialog() override;  // Init
    void OnAdd();                  // "&Ajouter"
    void OnRemove();               // "&Retirer"
    void SelectCurve(int curve);   // "Courbe &0" .. "Courbe &3"
    void OnTypeChange();           // an entry picked in the type list
    void OnDrawFit();              // "&Tracer la régression sur le graphe"
    void Compute();                // "&Calculer"
    void Close();                  // "&Fermer", Escape
    // Closes because the owning view is going away: the reference point is kept.
    void CloseWithView();
    // The view's picking changed the selection by change rows.
    void UpdateCount(int16_t change);
    // Shows the document's curve, selection and fit again (after an undo or a redo).
    void Reload();

    void OnOK() override {}  // Enter does nothing
    void OnCancel() override { Close(); }

    QString m_status;
    int32_t m_curveRadio = -1;
    QString m_coefText[8];
    // R², residual deviation and coefficient errors of the fit just computed; empty otherwise.
    QString m_statisticsText;
    int32_t m_drawFit = 0;
    int32_t m_pickMode = 1;  // 1 add, 0 remove; read by the view's picking
    int16_t m_lastChange = 0;
    int16_t m_selCount = 0;
    CVexDoc* m_pDoc;
    int16_t m_docIndex;
    CVexApp& m_app;

signals:
    // The document's views must be drawn again (fits, selection or marker changed).
    void RedrawViews();
    // The dialog is going away: the owner forgets it (its m_pFitDlg).
    void Closed();

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    CGraphSet& Graphs() const;
    int16_t Graph() const;
    int16_t Curve() const;
    int16_t CountSelected(int16_t curve) const;
    void ShowCoefficients();
    void ShowFitType();
    void Finish(bool resetReference);
};

}  // namespace vex

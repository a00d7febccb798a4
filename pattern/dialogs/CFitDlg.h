#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "shared/ui/framework/CDialog.h"

namespace goniax {

class CFitSet;
class CVexApp;
class CVexDoc;

// Modeless regression dialog (resource 160, "Tracé de régressions"): manages the three fits of
// whichever document window is active when the user acts. The view picks the two points of a
// fit (its m_picking state) and reports here with SetStatus and EnableCompute. Only one exists at
// a time (CVexApp::m_pFitDlg).
class CFitDlg : public lab::CDialog {
    Q_OBJECT
public:
    // The document of the active child window, nullptr when there is none.
    using ActiveDocument = std::function<CVexDoc*()>;

    static constexpr int COEF_IDS[8] = {1010, 1011, 1012, 1013, 1014, 1015, 1017, 1018};
    static constexpr int FIT_IDS[3] = {130, 131, 132};
    static constexpr int ID_POINT1 = 3;
    static constexpr int ID_POINT2 = 4;
    static constexpr int ID_DRAW_FIT = 114;
    static constexpr int ID_TOLERANCE = 1019;
    static constexpr int ID_TYPE = 135;
    static constexpr int ID_STATUS = 1003;
    static constexpr int ID_STATISTICS = 1020;
    static constexpr int ID_COMPUTE = 5;
    static constexpr float MIN_TOLERANCE = 0.01f;

    CFitDlg(CVexApp& app, ActiveDocument activeDocument, QWidget* parent = nullptr);

    void OnInitDialog() override;  // Init
    // Shows the active document's current fit again, as it is now (after an undo or a redo).
    void ShowDocument();
    void StartPick(int n);         // "Point &1" / "Point &2"
    void SelectFit(int n);         // "Régr. &0" .. "Régr. &2"
    void OnTypeChange();           // an entry picked in the type list
    void OnDrawFit();              // "&Tracer la régression sur le graphe"
    void Compute();                // "&Calculer"
    void Close();                  // "&Fermer", Escape

    // Used by the view's picking: the message shown in the status text, and "&Calculer".
    void SetStatus(const QString& text);
    void EnableCompute(bool enabled = true) { EnableControl(ID_COMPUTE, enabled); }

    void OnOK() override {}  // Enter does nothing
    void OnCancel() override { Close(); }

    int32_t m_fitRadio = -1;
    QString m_status;
    int32_t m_drawFit = 0;
    QString m_coefText[8];
    // R², residual deviation and coefficient errors of the fit just computed; empty otherwise.
    QString m_statisticsText;
    float m_tolerance = 0.0f;
    CVexApp& m_app;

signals:
    // The views of doc must be drawn again (the fits to show may have changed).
    void RedrawViews(goniax::CVexDoc* doc);

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    // The fit the dialog works on in doc's fit set; adopts the document's current fit while
    // the dialog has none yet (it opened without a document).
    int Fit(const CFitSet& fits);
    void ShowCoefficients(const CFitSet& fits, int f);
    void ShowFitType(const CFitSet& fits, int f);
    void ApplyToleranceFloor();

    ActiveDocument m_activeDocument;
};

}  // namespace goniax

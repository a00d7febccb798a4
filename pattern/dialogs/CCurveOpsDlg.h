#pragma once

#include <cstdint>
#include <string>

#include "shared/ui/framework/CDialog.h"

namespace goniax {

class CVexApp;
class CVexDoc;

// "Opérations sur les courbes" (dialog 139): inverts, offsets, shifts, normalises and retitles
// one curve of the active document, remembering its settings per curve in the document.
class CCurveOpsDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_CLOSE = 2;
    static constexpr int ID_APPLY = 3;
    static constexpr int ID_OFFSET = 1016;
    static constexpr int ID_SHIFT = 1018;
    static constexpr int ID_NORMALISE = 1020;
    static constexpr int ID_INVERT = 1021;
    static constexpr int ID_TITLE = 1022;
    static constexpr int ID_CURVE = 1023;
    static constexpr int ID_ADD_OFFSET = 1024;
    static constexpr int ID_STATUS = 1025;
    static constexpr int ID_DO_SHIFT = 1026;
    static constexpr int ID_RETITLE = 1027;

    explicit CCurveOpsDlg(CVexApp& app, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // The curve list changed: shows the chosen curve's stored settings.
    void OnSelectCurve();
    // "Ajouter offset", "Décaler angulairement", "Changer intitulé": the edit beside the box
    // follows it at once.
    void OnClickEditBox();
    void OnApply();

    int32_t m_curve = 0;
    int32_t m_invert = 0;
    int32_t m_addOffset = 0;
    float m_offset = 0.0f;
    int32_t m_normalise = 0;
    int32_t m_doShift = 0;
    float m_shift = 45.0f;
    int32_t m_retitle = 0;
    std::string m_title;
    std::string m_status;

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    void LoadCurve(int index);
    void EnableEdits();

    CVexApp& m_app;
    CVexDoc* m_pDoc = nullptr;
};

}  // namespace goniax

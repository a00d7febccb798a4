#pragma once

#include <cstdint>
#include <string>

#include "shared/ui/framework/CDialog.h"

namespace goniax {

class CVexApp;
class CVexDoc;

// "Graphes à visualiser" (dialog 141): which curves of the active document are drawn, cartesian
// or polar, and the cos^m model curve 5.
class CGraphsDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_APPLY = 1;
    static constexpr int ID_APPLY_CLOSE = 2;
    static constexpr int ID_CARTESIAN = 1032;
    static constexpr int ID_POLAR = 1033;
    static constexpr int ID_MODEL = 1034;
    static constexpr int ID_THETA_3DB = 1035;
    static constexpr int ID_I0 = 1036;
    static constexpr int ID_EXPONENT = 1037;

    explicit CGraphsDlg(CVexApp& app, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // "&Appliquer": false when the values were refused (nothing changed then).
    bool OnApply();
    // "Appliquer et &fermer", also Escape: closes only when the values were taken.
    void OnCancel() override;
    void OnOK() override;

    int32_t m_graph[4] = {};
    int32_t m_polar = 0;
    int32_t m_model = 0;
    float m_theta3dB = 9.0f;
    float m_i0 = 1.0f;
    std::string m_exponentText;

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    CVexApp& m_app;
    CVexDoc* m_pDoc = nullptr;
};

}  // namespace goniax

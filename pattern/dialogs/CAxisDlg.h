#pragma once

#include <memory>
#include <string>

#include "shared/ui/framework/CDialog.h"

namespace goniax {

class C832DX;
class CVexApp;

// "Déplacement manuel de l'axe motorisé": jogs, origin, typed position and speed of the
// rotation stage (axis 1, 29600 counts per degree).
class CAxisDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int TIMER_FOLLOW = 1;
    static constexpr int FOLLOW_PERIOD_MS = 40;
    static constexpr int32_t COUNTS_PER_DEGREE = 29600;
    static constexpr float JOG_DEGREES = 100.0f;
    enum Mode : int16_t { IDLE = 0, JOG_PLUS = 1, JOG_MINUS = 2, TO_ORIGIN = 3, TO_TARGET = 4 };

    explicit CAxisDlg(CVexApp& app, QWidget* parent = nullptr);
    ~CAxisDlg() override;

    void OnInitDialog() override;
    void OnTimer(int id) override;
    void OnCancel() override;
    void OnAlphaPlus();                 // 110
    void OnAlphaMinus();                // 113
    void OnGoOrigin();                  // 116
    void OnGoTarget();                  // 118
    void OnStop();                      // 107
    void OnDefineOrigin();              // 114
    void OnInitCard();                  // 23
    void OnSpeedChanged(int position);  // slider 1004

    float m_speed = 360.0f;
    std::string m_speedText;
    std::string m_positionText;
    std::string m_status;
    float m_target = 0.0f;
    int16_t m_mode = IDLE;

    C832DX* Motor() const { return m_motor.get(); }

protected:
    void DoDataExchange(lab::DataExchange& dx) override;
    void showEvent(QShowEvent* event) override;

private:
    void StartMovement(Mode mode);
    // The movement is over: the buttons are back, and the keys with the one that started it.
    void EndMovement();
    void Move(Mode mode);
    void EnableMovements(bool enabled);
    void ShowPosition();

    CVexApp& m_app;
    std::unique_ptr<C832DX> m_motor;
    QWidget* m_startedFrom = nullptr;
};

}  // namespace goniax

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pattern/document/ScanStep.h"
#include "shared/instruments/MeterQueryCycle.h"
#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/DialogTimerControl.h"

namespace lab {
class CEurosmart;
class CLabmasterLink;
}  // namespace lab

namespace goniax {

class C832DX;
class CVexApp;
class CVexDoc;

// "Acquisition diagramme": turns the stage from -half-angle to +half-angle in equal steps and
// stores (angle + 90 x curve, intensity) into one curve of the document, reading the photodiode
// through the A/D card or the LM2 head through the power meter. Without the stage or a reading
// a substitute value is stored.
class CScanDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int TIMER_STEP = 10;
    static constexpr int STEP_PERIOD_MS = 40;
    static constexpr int32_t COUNTS_PER_DEGREE = 29600;

    CScanDlg(CVexApp& app, CVexDoc& doc, QWidget* parent = nullptr);
    ~CScanDlg() override;

    void OnInitDialog() override;
    void OnTimer(int id) override;
    void OnCancel() override;
    // "&Démarrer" / "&Arrêter".
    void OnStart();
    void Stop();

    // After a scan: reset the zoom of the active view and redraw the document's views.
    std::function<void()> onScanEnded;
    // After each stored point (index counted from 0), so the views can draw the curve so far.
    std::function<void(int pointIndex)> onPointStored;

    int m_detector = 0;
    float m_halfAngle = 30.0f;
    int m_pointCount = 61;
    int16_t m_curve = 0;
    std::string m_status;
    bool m_motorUsable = false;
    bool m_running = false;
    // The stage is on its way to the first angle.
    bool m_travelling = false;
    float m_angle = 0.0f;
    int16_t m_pointIndex = 0;
    float m_value = 0.0f;

    C832DX* Motor() const { return m_motor.get(); }
    lab::CEurosmart* Card() const { return m_card.get(); }
    lab::CLabmasterLink* Link() const { return m_link.get(); }

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    void StorePoint();
    void Advance();
    void SetProgress(int maximum, int position);
    // The curve being measured is shown as it grows, in the diagram form the document has.
    void ShowCurveSoFar();
    void EndTravel();
    void LockControls(bool running);
    // Moves the stage from `from` to m_angle and notes when its end must have been reported:
    // twice the time the move takes at the stage's speed, and C832DX::MOTION_END_LIMIT_MS more.
    void MoveToAngle(float from);
    // The stage did not report the end of its move in time: the scan stops, keeping its points.
    void GiveUpMove();

    CVexApp& m_app;
    CVexDoc& m_doc;
    std::unique_ptr<C832DX> m_motor;
    std::unique_ptr<lab::CEurosmart> m_card;
    std::unique_ptr<lab::CLabmasterLink> m_link;
    lab::DialogTimerControl m_timerControl{*this};
    lab::MeterQueryCycle m_cycle;
    int64_t m_moveDeadlineMs = 0;
    // The running scan's undo step.
    std::optional<ScanStep> m_step;
};

}  // namespace goniax

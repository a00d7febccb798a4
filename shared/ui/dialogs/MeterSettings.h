#pragma once

namespace lab {

class InstrumentSet;

// Where the connection dialog finds and stores the meter's model and port: each program keeps
// them in its own application object.
class MeterSettings {
public:
    virtual ~MeterSettings() = default;
    virtual int MeterPort() const = 0;
    virtual int MeterType() const = 0;
    virtual void SetMeter(int port, int type) = 0;
    // Where the meter's serial line is found.
    virtual const InstrumentSet& Instruments() const = 0;
};

// Adapter for an application object holding integer fields m_meterPort and m_meterType.
template <class App>
class MeterSettingsOf : public MeterSettings {
public:
    explicit MeterSettingsOf(App& app) : m_app(app) {}
    int MeterPort() const override { return m_app.m_meterPort; }
    int MeterType() const override { return m_app.m_meterType; }
    void SetMeter(int port, int type) override {
        m_app.m_meterPort = static_cast<decltype(m_app.m_meterPort)>(port);
        m_app.m_meterType = static_cast<decltype(m_app.m_meterType)>(type);
    }
    const InstrumentSet& Instruments() const override { return m_app.m_instruments; }

private:
    App& m_app;
};

}  // namespace lab

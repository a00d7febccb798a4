#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <signal.h>

#include <utility>
#include <vector>

namespace labtest {

// HOME and the XDG folders under home, so a program started with it keeps its profile, its
// data and its recovery copies there; widgets on the offscreen platform.
inline QProcessEnvironment IsolatedEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList folders{"data", "config", "cache", "runtime"};
    for (const QString& f : folders) QDir().mkpath(home + "/" + f);
    QFile::setPermissions(home + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// A child process whose standard output is read line by line.
class ProbeProcess {
public:
    ProbeProcess(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, args);
    }
    ~ProbeProcess() {
        if (m_process.state() != QProcess::NotRunning) Kill();
    }

    // The lines written before `last` (which ends the wait), or all of them when the process
    // ended first or took longer than timeoutMs.
    QStringList LinesUntil(const QString& last, int timeoutMs = 120000) {
        QStringList lines;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line == last) {
                    m_reached = true;
                    return lines;
                }
                lines << line;
            }
            if (m_process.state() == QProcess::NotRunning) break;
            m_process.waitForReadyRead(200);
        }
        while (m_process.canReadLine()) lines << QString::fromUtf8(m_process.readLine()).trimmed();
        return lines;
    }
    bool Reached() const { return m_reached; }

    // Every line, once the process has ended; its exit code in *exitCode.
    QStringList AllLines(int* exitCode, int timeoutMs = 120000) {
        m_process.waitForFinished(timeoutMs);
        QStringList lines;
        for (const QByteArray& line : m_process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) lines << QString::fromUtf8(line);
        *exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        return lines;
    }

    // SIGKILL: no handler, no destructor, no clean-up runs.
    void Kill() {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }
    bool WasKilled() const { return m_process.exitStatus() == QProcess::CrashExit; }

private:
    QProcess m_process;
    bool m_reached = false;
};

// What a "recover" run reported: the question texts, and per window its "title modified" line
// with the "point ..." lines that follow it.
struct RecoverReport {
    QStringList asked;
    std::vector<std::pair<QString, QStringList>> windows;

    static RecoverReport From(const QStringList& lines) {
        RecoverReport report;
        for (const QString& line : lines) {
            if (line.startsWith("asked "))
                report.asked << line.mid(6);
            else if (line.startsWith("window "))
                report.windows.push_back({line.mid(7), {}});
            else if (line.startsWith("point ") && !report.windows.empty())
                report.windows.back().second << line;
        }
        return report;
    }
};

}  // namespace labtest

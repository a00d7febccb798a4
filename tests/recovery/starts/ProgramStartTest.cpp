// vex started (as its recovery probe) under faults: a recovery folder it cannot read, and saves
// that killed processes left halfway. Folder permissions must apply to it as to an ordinary
// user, even when the tests run as root.

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <filesystem>
#include <random>

#include "shared/core/FileIO.h"
#include "tests/core/FileTestHelpers.h"
#include "tests/support/ProbeProcess.h"

namespace {

const QString QUESTION =
    QString::fromUtf8("Des mesures non enregistrées ont été retrouvées. Les récupérer ?");

// Run as root, gives up the two capabilities that override file permissions, for this process
// and (through the bounding set) for what it starts, so that folder modes apply as to anyone.
// Unlike becoming another user, the build tree stays reachable wherever it was cloned.
void ObeyPermissions() {
    if (::geteuid() != 0) return;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) ::_exit(99);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) ::_exit(99);
    const unsigned kept = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    data[0].effective &= kept;
    data[0].permitted &= kept;
    data[0].inheritable &= kept;
    if (::syscall(SYS_capset, &header, data) != 0) ::_exit(99);
}

// The probe, run without permission overrides; its standard output read line by line.
class Probe {
public:
    Probe(const QStringList& args, const QProcessEnvironment& env) {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setChildProcessModifier(ObeyPermissions);
        m_process.start(QStringLiteral(VEX_RECOVERY_PROBE), args);
    }
    ~Probe() { Kill(); }
    // The lines before "ready"; empty when the probe ended or took too long first.
    QStringList UntilReady() {
        QStringList lines;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 120000) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line == QLatin1String("ready")) return lines;
                lines << line;
            }
            if (m_process.state() == QProcess::NotRunning) break;
            m_process.waitForReadyRead(200);
        }
        return {};
    }
    QStringList AllLines() {
        m_process.waitForFinished(120000);
        QStringList lines;
        for (const QByteArray& line : m_process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) lines << QString::fromUtf8(line);
        return lines;
    }
    void Kill() {
        if (m_process.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }

private:
    QProcess m_process;
};

// A home with the state folder where saves keep what a kill must not lose.
struct ProbeHome {
    std::string path = filetest::OpenFolder() + "/home";
    QProcessEnvironment env;

    ProbeHome() {
        ::mkdir(path.c_str(), 0755);
        env = labtest::IsolatedEnvironment(QString::fromStdString(path));
        env.insert("XDG_STATE_HOME", QString::fromStdString(path) + "/state");
        ::mkdir((path + "/state").c_str(), 0700);
    }
};

QStringList Starting(const QStringList& lines, const QString& prefix) {
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(prefix)) found << line;
    return found;
}

// A recovery folder the user cannot read: the program starts and measures, says in the title
// and the status bar that its measurements are not protected, and touches nothing in it; the
// copy a killed instance left there is offered once the folder is readable again.
TEST(ProgramStart, AnUnreadableRecoveryFolderIsSaidAndLosesNothing) {
    const ProbeHome home;
    const std::string root = home.path + "/data/Vexlab/vex/recovery";
    QStringList measured;
    {
        Probe killed({"measure", "2", "said"}, home.env);
        const QStringList lines = killed.UntilReady();
        measured = Starting(lines, "point ");
        ASSERT_EQ(measured.size(), 2) << lines.join('\n').toStdString();
        EXPECT_EQ(Starting(lines, "title "), QStringList{"title 0*"});
    }
    ASSERT_EQ(::chmod(root.c_str(), 0), 0);
    {
        Probe unprotected({"measure", "3", "said"}, home.env);
        const QStringList lines = unprotected.UntilReady();
        EXPECT_EQ(Starting(lines, "point ").size(), 3) << lines.join('\n').toStdString();
        EXPECT_EQ(Starting(lines, "title "), QStringList{"title 0* (copie de secours impossible)"});
        EXPECT_EQ(Starting(lines, "status "),
                  QStringList{QString::fromUtf8("status 0 : copie de secours impossible, les "
                                                "mesures non enregistrées ne sont pas protégées")});
    }
    ASSERT_EQ(::chmod(root.c_str(), 0700), 0);
    Probe restarted({"recover"}, home.env);
    const auto report = labtest::RecoverReport::From(restarted.AllLines());
    EXPECT_EQ(report.asked, QStringList{QUESTION});
    ASSERT_EQ(report.windows.size(), 1u);
    EXPECT_EQ(report.windows[0].second, measured) << "the killed instance's copy came back whole";
}

std::vector<uint8_t> OnDisk(const std::string& path) {
    std::vector<uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t n = ::pread(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    ::close(fd);
    return bytes;
}

std::size_t Temporaries(const std::string& dir) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(".~save.")) ++count;
    return count;
}

// Saves killed halfway, a document rewritten where it stands left torn and temporary files
// left in a folder, are finished by the program's next start: the document whole, the folder
// holding the document alone.
TEST(ProgramStart, SavesKilledHalfwayAreFinishedAtTheNextStart) {
    const ProbeHome home;
    const std::string closed = home.path + "/ferme";
    const std::string open = home.path + "/ouvert";
    const std::string rewritten = closed + "/diode.ban";
    const std::string replaced = open + "/diode.ban";
    const std::vector<uint8_t> a(500 * 1024, 'a');
    const std::vector<uint8_t> b(300 * 1024, 'b');
    ::mkdir(closed.c_str(), 0777);
    ::mkdir(open.c_str(), 0777);
    filetest::WriteRaw(rewritten, std::string(a.begin(), a.end()), 0666);
    ::chmod(closed.c_str(), 0555);
    const std::string state = home.path + "/state";
    const std::string journals = state + "/opticslab/rewrites";
    std::mt19937 random(3);
    bool left = false;
    for (int kill = 0; kill < 400 && !left; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            // Without /proc each temporary file is named for the whole of its save.
            if (::unshare(CLONE_NEWNS) == 0 &&
                ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
                ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k");
            ObeyPermissions();
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            for (unsigned n = 0;; ++n) {
                lab::WriteFileAtomically(rewritten, n % 2 ? a : b);
                lab::WriteFileAtomically(replaced, n % 2 ? b : a);
                if (n == 0 && ::write(ready[1], "x", 1) != 1) ::_exit(1);
            }
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(random() % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::vector<uint8_t> now = OnDisk(rewritten);
        left = now != a && now != b && Temporaries(open) > 0;
    }
    ASSERT_TRUE(left) << "no kill left both a torn document and a temporary file";

    Probe started({"measure", "0", "said"}, home.env);
    ASSERT_FALSE(Starting(started.UntilReady(), "title ").isEmpty());
    const std::vector<uint8_t> now = OnDisk(rewritten);
    EXPECT_TRUE(now == a || now == b) << "torn: " << now.size() << " bytes";
    EXPECT_EQ(Temporaries(open), 0u);
    EXPECT_EQ(filetest::EntriesIn(open), 1u);
    EXPECT_EQ(filetest::EntriesIn(journals), 0u);
    ::chmod(closed.c_str(), 0755);
}

}  // namespace

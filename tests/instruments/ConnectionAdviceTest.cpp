/*
 * Checks the French text placed under a connection error, for a serial port and for a card reached
 * directly or through DriverX. Each test builds the advice from an error number or a PortAccess,
 * then looks for its opening words and for phrases inside it. The DriverX test writes a registry
 * file per case, because the reason given depends on what the store finds there.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "shared/instruments/ConnectionAdvice.h"
#include "shared/instruments/DriverXConfig.h"
#include "shared/instruments/DriverXDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "tests/support/TestPaths.h"

// Beneath a connection error, the user reads the device, the system's reason in French and
// what to do; --simulate is always offered.

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ConnectionAdvice, SerialPortNamesTheDeviceTheReasonAndTheRemedy) {
    struct Case {
        int error;
        const char* reason;
        const char* remedy;
    } cases[] = {
        {EACCES, "Cause : accès refusé.", "groupe dialout"},
        {ENOENT, "Cause : fichier introuvable.", "réglage instruments/com1"},
        {EWOULDBLOCK, "Cause : port déjà ouvert par un autre programme.",
         "fermez le programme qui utilise ce port"},
        {ENOTTY, "Cause : ce fichier n'est pas un port série.", "réglage instruments/com1"},
    };
    // The path stays the same while the error number changes, so the reason and the remedy must
    // come from the number passed in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string advice = lab::SerialPortAdvice("/nonexistent/ttyS0", c.error);
        // rfind with position 0 can match only at the start, so a result of 0 means the advice
        // begins with this text.
        EXPECT_EQ(advice.rfind("\n\nPériphérique : /nonexistent/ttyS0\n", 0), 0u) << advice;
        EXPECT_TRUE(Contains(advice, std::string("\n") + c.reason + "\nRemède : ")) << advice;
        EXPECT_TRUE(Contains(advice, c.remedy)) << advice;
        EXPECT_TRUE(Contains(advice, "--simulate")) << advice;
    }
}

TEST(ConnectionAdvice, DirectAccessRefusedPointsToTheCapability) {
    const lab::PortAccess access{lab::BusKind::Direct, nullptr, nullptr, nullptr};
    const std::string advice = lab::DeviceAdvice("eurosmart", access);
    EXPECT_TRUE(Contains(advice, "Périphérique : eurosmart (accès direct aux ports)")) << advice;
    EXPECT_TRUE(Contains(advice, "CAP_SYS_RAWIO")) << advice;
    EXPECT_TRUE(Contains(advice, "--simulate")) << advice;
}

TEST(ConnectionAdvice, DriverXDeviceNamesTheRegistryFileAndWhatItLacks) {
    const std::string dir = labtest::TempDir();
    const std::string path = dir + "/driverx.reg";
    const std::string key =
        lab::DriverXDeviceKey(lab::DriverXDriver::PLATFORM_WIN32_NT, "eurosmart");
    // The cases run from no file to a file that parses and names the device but lacks its port
    // range: each gets past the check that stopped the one before.
    struct Case {
        const char* name;
        std::string contents;  // "-" leaves the file out
        std::string reason;
    } cases[] = {
        {"no file", "-",
         "le fichier de configuration " + path + " est absent (fichier introuvable)."},
        {"malformed", "pas un registre\n", path + " est illisible ou mal formé."},
        {"other device",
         "[" + lab::DriverXDeviceKey(2, "c832") + "]\n\"PortBase\"=dword:00000210\n",
         path + " ne décrit pas eurosmart."},
        {"no range", "[" + key + "]\n", "la plage de ports de eurosmart manque ou déborde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so a file left there earlier must go, or a "-" case would find
        // it.
        std::remove(path.c_str());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the store is built on it.
        if (c.contents != "-") std::ofstream(path) << c.contents;
        lab::RegistryStore registry(path);
        const lab::PortAccess access{lab::BusKind::Device, nullptr, nullptr, &registry};
        const std::string advice = lab::DeviceAdvice("eurosmart", access);
        EXPECT_EQ(advice.rfind("\n\nPériphérique : eurosmart (pilote DriverX)\nCause : ", 0), 0u)
            << advice;
        EXPECT_TRUE(Contains(advice, c.reason)) << advice;
        EXPECT_TRUE(Contains(advice, "Remède : décrivez eurosmart dans " + path)) << advice;
        EXPECT_TRUE(Contains(advice, "--simulate")) << advice;
    }
}

}  // namespace

#include "shared/instruments/ConnectionAdvice.h"

#include <sys/stat.h>

#include <cerrno>

#include "shared/core/SystemReason.h"
#include "shared/instruments/DriverXConfig.h"
#include "shared/instruments/DriverXDriver.h"
#include "shared/instruments/RegistryStore.h"

namespace lab {
namespace {

// One way out per line, so that a window shows the advice without growing past the screen.
constexpr const char* SIMULATE_REMEDY =
    "\nou lancez le programme avec --simulate pour travailler sans matériel.";

std::string Lines(const std::string& device, const std::string& reason, const std::string& remedy) {
    return "\n\nPériphérique : " + device + "\nCause : " + reason + "\nRemède : " + remedy;
}

// The system's reason, in the words of the port: a lock held elsewhere, a file that is no
// terminal.
std::string PortReason(int error) {
    if (error == EWOULDBLOCK) return "port déjà ouvert par un autre programme";
    if (error == ENOTTY) return "ce fichier n'est pas un port série";
    return SystemReason(error);
}

}  // namespace

std::string SerialPortAdvice(const std::string& path, int error) {
    std::string remedy;
    switch (error) {
        case EACCES:
        case EPERM:
            remedy =
                "ajoutez votre compte au groupe dialout (sudo adduser $USER dialout)\n"
                "puis ouvrez une nouvelle session,";
            break;
        case EBUSY:
        case EWOULDBLOCK:
            remedy = "fermez le programme qui utilise ce port,";
            break;
        default:
            remedy =
                "branchez le port ou l'adaptateur série,\n"
                "ou indiquez son chemin dans le réglage instruments/com1 (com2) du profil,";
            break;
    }
    return Lines(path, PortReason(error) + ".", remedy + SIMULATE_REMEDY);
}

std::string DeviceAdvice(const char* device, const PortAccess& access) {
    const std::string name = device;
    if (access.kind == BusKind::Direct)
        return Lines(name + " (accès direct aux ports)",
                     "le système refuse l'accès direct aux ports (" + SystemReason(EPERM) + ").",
                     "lancez le programme en root ou donnez-lui la capacité CAP_SYS_RAWIO\n"
                     "(sudo setcap cap_sys_rawio+ep sur le programme)," +
                         std::string(SIMULATE_REMEDY));
    if (!access.registry || !access.registry->Path())
        return Lines(name, "le pilote DriverX ne connaît pas ce périphérique.",
                     std::string("vérifiez sa configuration,") + SIMULATE_REMEDY);
    const std::string& path = *access.registry->Path();
    std::string reason;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        reason =
            "le fichier de configuration " + path + " est absent (" + SystemReason(errno) + ").";
    } else if (!access.registry->Load()) {
        reason = "le fichier de configuration " + path + " est illisible ou mal formé.";
    } else {
        const std::string key = DriverXDeviceKey(DriverXDriver::PLATFORM_WIN32_NT, name);
        reason = access.registry->HasKey(key)
                     ? "la plage de ports de " + name + " manque ou déborde dans " + path + "."
                     : "le fichier de configuration " + path + " ne décrit pas " + name + ".";
    }
    return Lines(name + " (pilote DriverX)", reason,
                 "décrivez " + name + " dans " + path +
                     "\n(valeurs PortBase et PortCount de sa clé)," + SIMULATE_REMEDY);
}

}  // namespace lab

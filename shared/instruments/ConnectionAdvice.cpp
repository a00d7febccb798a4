/*
 * Builds the device, cause and remedy text shown beneath a connection error. SerialPortAdvice
 * works from an errno, while DeviceAdvice probes the port access and the registry file to find out
 * why the card's device did not open. Both finish in Lines, with SimulateRemedy closing the
 * remedy.
 */
#include "shared/instruments/ConnectionAdvice.h"

#include <sys/stat.h>

#include <cerrno>

#include "shared/core/SystemReason.h"
#include "shared/core/TranslateText.h"
#include "shared/instruments/DriverXConfig.h"
#include "shared/instruments/DriverXDriver.h"
#include "shared/instruments/RegistryStore.h"

namespace lab {
namespace {

// One way out per line, so that a window shows the advice without growing past the screen.
std::string SimulateRemedy() {
    // Continues a remedy that ends in a comma, hence the leading line break and the lower-case
    // "ou".
    return TranslateText("lab::ConnectionAdvice",
                         "\nou lancez le programme avec --simulate pour travailler sans matériel.");
}

std::string Lines(const std::string& device, const std::string& reason, const std::string& remedy) {
    return Fill(
        TranslateText("lab::ConnectionAdvice", "\n\nPériphérique : %1\nCause : %2\nRemède : %3"),
        {device, reason, remedy});
}

// The system's reason, in the words of the port: a lock held elsewhere, a file that is no
// terminal.
std::string PortReason(int error) {
    // A non-blocking lock held elsewhere fails with EWOULDBLOCK, whose system text speaks of an
    // unavailable resource and not of a port in use.
    if (error == EWOULDBLOCK)
        return TranslateText("lab::ConnectionAdvice", "port déjà ouvert par un autre programme");
    if (error == ENOTTY)
        return TranslateText("lab::ConnectionAdvice", "ce fichier n'est pas un port série");
    return SystemReason(error);
}

}  // namespace

std::string SerialPortAdvice(const std::string& path, int error) {
    std::string remedy;
    // The remedy is chosen apart from the reason: EBUSY shares the advice to close the other
    // program with EWOULDBLOCK but takes its cause from SystemReason.
    switch (error) {
        case EACCES:
        case EPERM:
            remedy = TranslateText(
                "lab::ConnectionAdvice",
                "ajoutez votre compte au groupe dialout (sudo adduser $USER dialout)\n"
                "puis ouvrez une nouvelle session,");
            break;
        case EBUSY:
        case EWOULDBLOCK:
            remedy =
                TranslateText("lab::ConnectionAdvice", "fermez le programme qui utilise ce port,");
            break;
        // Covers a missing path as well as ENOTTY, where the path names something other than a
        // serial port.
        default:
            remedy = TranslateText(
                "lab::ConnectionAdvice",
                "branchez le port ou l'adaptateur série,\n"
                "ou indiquez son chemin dans le réglage instruments/com1 (com2) du profil,");
            break;
    }
    return Lines(path, PortReason(error) + ".", remedy + SimulateRemedy());
}

std::string DeviceAdvice(const char* device, const PortAccess& access) {
    const std::string name = device;
    // Direct access is settled first, before the registry is looked at. No errno reaches this
    // function, so the refusal is worded from a fixed EPERM.
    if (access.kind == BusKind::Direct)
        return Lines(
            Fill(TranslateText("lab::ConnectionAdvice", "%1 (accès direct aux ports)"), {name}),
            Fill(TranslateText("lab::ConnectionAdvice",
                               "le système refuse l'accès direct aux ports (%1)."),
                 {SystemReason(EPERM)}),
            TranslateText("lab::ConnectionAdvice",
                          "lancez le programme en root ou donnez-lui la capacité CAP_SYS_RAWIO\n"
                          "(sudo setcap cap_sys_rawio+ep sur le programme),") +
                SimulateRemedy());
    // Without a registry file to examine, only a general cause can be given.
    if (!access.registry || !access.registry->Path())
        return Lines(name,
                     TranslateText("lab::ConnectionAdvice",
                                   "le pilote DriverX ne connaît pas ce périphérique."),
                     TranslateText("lab::ConnectionAdvice", "vérifiez sa configuration,") +
                         SimulateRemedy());
    const std::string& path = *access.registry->Path();
    std::string reason;
    struct stat info {};
    // The tests go from the file's presence to its contents, because the bool from Load could not
    // tell a missing file from a malformed one.
    if (::stat(path.c_str(), &info) != 0) {
        reason = Fill(TranslateText("lab::ConnectionAdvice",
                                    "le fichier de configuration %1 est absent (%2)."),
                      {path, SystemReason(errno)});
    } else if (!access.registry->Load()) {
        reason = Fill(TranslateText("lab::ConnectionAdvice",
                                    "le fichier de configuration %1 est illisible ou mal formé."),
                      {path});
    } else {
        // For eurosmart this is System\CurrentControlSet\Services\DriverX\Parameters\eurosmart.
        const std::string key = DriverXDeviceKey(DriverXDriver::PLATFORM_WIN32_NT, name);
        // A key that exists leaves the port range as the suspect. The two messages number device
        // and file in opposite order, so their arguments are swapped.
        reason = access.registry->HasKey(key)
                     ? Fill(TranslateText("lab::ConnectionAdvice",
                                          "la plage de ports de %1 manque ou déborde dans %2."),
                            {name, path})
                     : Fill(TranslateText("lab::ConnectionAdvice",
                                          "le fichier de configuration %1 ne décrit pas %2."),
                            {path, name});
    }
    return Lines(
        Fill(TranslateText("lab::ConnectionAdvice", "%1 (pilote DriverX)"), {name}), reason,
        Fill(TranslateText("lab::ConnectionAdvice",
                           "décrivez %1 dans %2\n(valeurs PortBase et PortCount de sa clé),"),
             {name, path}) +
            SimulateRemedy());
}

}  // namespace lab

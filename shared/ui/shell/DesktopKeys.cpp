/*
 * Supplies the extra shortcuts as a table and ties the help command to the desktop's manual
 * viewer. The handler asks xdg-mime at each use, so a viewer installed while the program runs is
 * picked up.
 */
#include "shared/ui/shell/DesktopKeys.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {
namespace {

// xdg-open hands a man: link to whatever the desktop names for it, and fails silently where it
// names nothing; ask first.
bool HasManualViewer() {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/man")});
    // Blocks for at most 3000 ms. After a kill the second wait lets the process end before query
    // is destroyed.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

const std::vector<Accelerator>& DesktopAccelerators() {
    // Built once and returned by reference, so begin() and end() from separate calls belong to the
    // same vector.
    static const std::vector<Accelerator> keys = {{ID_APP_EXIT, "Ctrl+Q"},
                                                  {ID_FILE_SAVE_AS, "Ctrl+Shift+S"},
                                                  {ID_HELP, "F1"},
                                                  {ID_EDIT_REDO, "Ctrl+Y"},
                                                  {ID_EDIT_REDO, "Ctrl+Shift+Z"}};
    return keys;
}

void InstallManualCommand(MdiMainWindow& frame, const char* program, const char* helpText) {
    const QString name = QString::fromUtf8(program);
    const QString help = QString::fromUtf8(helpText);
    // The strings are captured by value because the handler outlives this call.
    frame.SetCommandHandler(ID_HELP, [name, help] {
        if (HasManualViewer() &&
            QDesktopServices::openUrl(QUrl(QStringLiteral("man:%1(1)").arg(name))))
            return;
        // arg() binds to the translated sentence alone, so a %1 inside the help text stays
        // untouched.
        MessageBox(help + QCoreApplication::translate("lab::DesktopKeys",
                                                      "\nManuel complet dans un terminal : man %1")
                              .arg(name),
                   Buttons::Ok, Icon::Information);
    });
}

}  // namespace lab

#include "shared/ui/shell/ProgramIcon.h"

#include <QSize>

namespace lab {
namespace {

QString Name(IconProgram program) {
    return program == IconProgram::Bench ? QStringLiteral("fr.vexlab.vex")
                                         : QStringLiteral("fr.vexlab.goniax");
}

}  // namespace

QString ProgramIconDrawing(IconProgram program) {
    return QStringLiteral(":/icons/apps/%1.svg").arg(Name(program));
}

QString ProgramIconBitmap(IconProgram program, int size) {
    return QStringLiteral(":/icons/apps/%1-%2.png").arg(Name(program)).arg(size);
}

QIcon ProgramIcon(IconProgram program) {
    // Bitmaps load only when a size is asked for; other sizes are scaled from the nearest.
    QIcon icon;
    for (const int size : PROGRAM_ICON_SIZES)
        icon.addFile(ProgramIconBitmap(program, size), QSize(size, size));
    return icon;
}

}  // namespace lab

/*
 * Picks one of two embedded icons; any program but Bench gets the second.
 */
#include "shared/ui/ProgramIcon.h"

namespace lab {

QIcon ProgramIcon(IconProgram program) {
    return QIcon(program == IconProgram::Bench
                     ? QStringLiteral(":/icons/apps/fr.vexlab.vex.svg")
                     : QStringLiteral(":/icons/apps/fr.vexlab.goniax.svg"));
}

}  // namespace lab

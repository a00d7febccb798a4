#pragma once

// A small painted program icon: a coloured disc with a letter, at the sizes windows and the
// About box ask for.

#include <QColor>
#include <QIcon>
#include <QString>

namespace lab {

QIcon ProgramIcon(const QColor& colour, const QString& letter);

}  // namespace lab

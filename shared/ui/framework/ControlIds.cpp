/*
 * Stores control and command numbers in object names and reads them back, so that finding one is a
 * plain search by name.
 */
#include "shared/ui/framework/ControlIds.h"

namespace lab {
namespace {

// Everything after the prefix must convert to a number of zero or more: with "cmd", "cmd32771"
// gives 32771, while "cmd", "cmd12x" and "cmd-3" give -1.
int NumberAfter(const QObject* object, QLatin1String prefix) {
    if (!object) return -1;
    const QString name = object->objectName();
    if (!name.startsWith(prefix) || name.size() == prefix.size()) return -1;
    bool ok = false;
    const int id = name.mid(prefix.size()).toInt(&ok);
    return ok && id >= 0 ? id : -1;
}

}  // namespace

QString ControlName(int id) {
    return QStringLiteral("id%1").arg(id);
}
QString CommandName(int id) {
    return QStringLiteral("cmd%1").arg(id);
}

int ControlIdOf(const QObject* object) {
    return NumberAfter(object, QLatin1String("id"));
}
int CommandIdOf(const QObject* object) {
    return NumberAfter(object, QLatin1String("cmd"));
}

void SetControlId(QObject* control, int id) {
    control->setObjectName(ControlName(id));
}

QAction* FindCommand(const QObject* root, int id) {
    if (!root) return nullptr;
    return root->findChild<QAction*>(CommandName(id));
}

}  // namespace lab

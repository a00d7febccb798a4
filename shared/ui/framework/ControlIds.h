#pragma once

// Numeric identities of controls and commands.
//
// Every dialog control carries the objectName "id<number>" (SetControlId(edit, 1003) gives
// "id1003") and every command QAction "cmd<number>" ("cmd32771"), so code, tests and scripts reach
// them by the numbers of the resources:
//
//     auto* edit = lab::FindControl<QLineEdit>(dialog, 1003);
//     QAction* zoom = lab::FindCommand(mainWindow, 32771);
//     layout->addWidget(lab::WithId(new QLineEdit, 1003));
//
// The finders search the whole object tree below the root and return nullptr when nothing with
// that number (and type) exists.

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

namespace lab {

QString ControlName(int id);
QString CommandName(int id);

// Reads the number back from "id<n>" or "cmd<n>"; -1 for any other name.
int ControlIdOf(const QObject* object);
int CommandIdOf(const QObject* object);

void SetControlId(QObject* control, int id);

// Names a control while a dialog is built: layout->addWidget(lab::WithId(new QLineEdit, 1003)).
template <class T>
T* WithId(T* control, int id) {
    SetControlId(control, id);
    return control;
}

template <class T = QWidget>
T* FindControl(const QObject* root, int id) {
    if (!root) return nullptr;
    if (root->objectName() == ControlName(id))
        if (auto* self = qobject_cast<T*>(const_cast<QObject*>(root))) return self;
    return root->findChild<T*>(ControlName(id));
}

QAction* FindCommand(const QObject* root, int id);

}  // namespace lab

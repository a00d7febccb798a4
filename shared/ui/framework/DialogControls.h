#pragma once

#include <string>

#include <QCoreApplication>
#include <QPushButton>
#include <QString>

#include "shared/ui/framework/ControlIds.h"

namespace lab {

// The dialogs' French texts are written in UTF-8 in the sources, as are the documents' strings.
inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
inline QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A text of a layer without Qt, marked there with QT_TRANSLATE_NOOP(context, text), in the
// interface's language (UTF-8).
inline std::string Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// A file operation's message (FileResult::message) in the interface's language.
inline QString FileMessage(const std::string& message) {
    return QCoreApplication::translate("lab::DocumentBase", message.c_str());
}

// A command button of a dialog that never becomes its default: Enter in an edit field does not
// press it.
inline QPushButton* Button(const QString& text, int id) {
    auto* b = WithId(new QPushButton(text), id);
    b->setAutoDefault(false);
    return b;
}

}  // namespace lab

#pragma once

#include <string>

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

// A command button of a dialog that never becomes its default: Enter in an edit field does not
// press it.
inline QPushButton* Button(const char* text, int id) {
    auto* b = WithId(new QPushButton(Utf8(text)), id);
    b->setAutoDefault(false);
    return b;
}

}  // namespace lab

#pragma once

// Command words from Qt strings, for in-process callers of the batch verbs: file names become
// bytes in the local 8-bit encoding, as the system gives them on a command line.

#include <QFile>
#include <QStringList>

#include "shared/ui/BatchDispatch.h"

namespace lab {

inline CommandWords ToCommandWords(const QStringList& words) {
    CommandWords result;
    result.reserve(static_cast<std::size_t>(words.size()));
    for (const QString& w : words) result.push_back(QFile::encodeName(w).toStdString());
    return result;
}

}  // namespace lab

#pragma once

// Command words from Qt strings, for in-process callers of the batch verbs: file names become
// the bytes they stand for, as the system gives them on a command line.

#include <QStringList>

#include "shared/launch/BatchDispatch.h"
#include "shared/ui/framework/FilePath.h"

namespace lab {

inline CommandWords ToCommandWords(const QStringList& words) {
    CommandWords result;
    result.reserve(static_cast<std::size_t>(words.size()));
    for (const QString& w : words) result.push_back(PathBytes(w));
    return result;
}

}  // namespace lab

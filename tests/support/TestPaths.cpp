/*
 * Keeps each QTemporaryDir in a static list, because its destructor deletes the folder that the
 * returned path names.
 */
#include "tests/support/TestPaths.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace labtest {

std::string TempDir() {
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path().toStdString();
}

}  // namespace labtest

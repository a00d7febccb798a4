#pragma once

#include <string>

namespace labtest {

// A fresh, empty folder for one test's files; removed when the process ends.
std::string TempDir();

}  // namespace labtest

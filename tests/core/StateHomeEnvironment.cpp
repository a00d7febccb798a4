// Saves keep what a kill must not lose in the user's state folder: for these tests, one of
// their own that an ordinary user can reach, never the home of whoever runs them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/core/FileTestHelpers.h"

namespace {

class StateHomeEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ::setenv("XDG_STATE_HOME", filetest::OpenFolder().c_str(), 1); }
};

const auto* const STATE_HOME = ::testing::AddGlobalTestEnvironment(new StateHomeEnvironment);

}  // namespace

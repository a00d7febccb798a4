#include <gtest/gtest.h>

#include "bench/shell/ShellResources.h"
#include "tests/support/EnglishInterface.h"
#include "tests/support/MenuMnemonics.h"

namespace {

// In English each menu's entries, and the menu bar's titles, keep a letter of their own, with
// or without a document open.
TEST(EnglishMenus, EveryMnemonicIsUniqueInItsMenu) {
    labtest::EnglishInterface english;
    ASSERT_TRUE(english.Active());
    const lab::ShellResources resources = vex::BenchResources();
    EXPECT_EQ(labtest::MnemonicClashes(resources.noDocumentMenu), QStringList());
    EXPECT_EQ(labtest::MnemonicClashes(resources.documentMenu), QStringList());
}

}  // namespace

/*
 * Checks the one-line text of a failed FileResult: the message alone, or followed by a reason in
 * parentheses, where a file failure also puts the path before the reason.
 */
#include "shared/core/DocumentBase.h"

#include <gtest/gtest.h>

namespace {

TEST(FileResult, OneLineAddsTheReasonOnlyWhenThereIsOne) {
    EXPECT_EQ(lab::FileResult::Failure(lab::MSG_BAD_FORMAT).OneLine(),
              "Format de fichier inattendu.");
    EXPECT_EQ(
        lab::FileResult::Failure(lab::MSG_OPEN_FAILED, "Trop de documents ouverts.").OneLine(),
        "L'ouverture du document a échoué. (Trop de documents ouverts.)");
    EXPECT_EQ(
        lab::FileResult::FileFailure(lab::MSG_OPEN_FAILED, "/tmp/a.ban", "accès refusé").OneLine(),
        "L'ouverture du document a échoué. (/tmp/a.ban: accès refusé)");
}

}  // namespace

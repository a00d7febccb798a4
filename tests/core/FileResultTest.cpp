#include "shared/core/DocumentBase.h"

#include <gtest/gtest.h>

namespace {

TEST(FileResult, OneLineAddsTheReasonOnlyWhenThereIsOne) {
    EXPECT_EQ(lab::FileResult::Failure(lab::kMsgBadFormat).OneLine(),
              "Format de fichier inattendu.");
    EXPECT_EQ(lab::FileResult::Failure(lab::kMsgOpenFailed, "Trop de documents ouverts.").OneLine(),
              "L'ouverture du document a échoué. (Trop de documents ouverts.)");
    EXPECT_EQ(
        lab::FileResult::FileFailure(lab::kMsgOpenFailed, "/tmp/a.ban", "accès refusé").OneLine(),
        "L'ouverture du document a échoué. (/tmp/a.ban: accès refusé)");
}

}  // namespace

/*
 * Checks the starting state of a document and the bookkeeping it shares with its CVexApp. The
 * application holds two separate counts: m_docCounter hands out document numbers and only grows,
 * while m_nDocs follows the documents now open and falls when one is destroyed. Create and
 * OpenDocument use both, and return null when no document can be made.
 */
#include <gtest/gtest.h>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/NoValue.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

TEST(PatternDocument, ConstructionState) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    ASSERT_TRUE(doc);
    EXPECT_EQ(&doc->m_app, &app);
    EXPECT_EQ(doc->m_strName, "SansNom0");
    EXPECT_EQ(doc->GetTitle(), "SansNom0");
    EXPECT_EQ(doc->m_window.m_frameHeight, 557);
    EXPECT_EQ(doc->m_window.m_pageWidth, 280.0f);
    EXPECT_EQ(doc->m_xMin, -140.0f);
    EXPECT_EQ(doc->m_xMax, 140.0f);
    EXPECT_EQ(doc->m_yMax, 97.5f);
    EXPECT_EQ(doc->m_rowCount, 0);
    EXPECT_EQ(doc->m_rowCapacity, 500);
    EXPECT_EQ(doc->m_nCols, 10);
    EXPECT_EQ(doc->m_values.size(), 5000u);
    for (float v : doc->m_values) ASSERT_EQ(v, lab::NO_VALUE);
    EXPECT_EQ(doc->m_curves[4].m_shift, 45.0f);
    EXPECT_EQ(doc->m_curves[2].m_normFactor, lab::NO_VALUE);
    EXPECT_EQ(doc->m_curves[0].m_curveTitle, "[1] ");
    EXPECT_EQ(doc->m_curves[3].m_curveTitle, "[4] ");
    EXPECT_EQ(doc->m_curves[4].m_curveTitle, "[5] I=I0.cos...");
    EXPECT_EQ(doc->m_unitLabel, "(?)");
    const auto& f = *doc->m_pFits;
    EXPECT_EQ(f.m_coef[2][7], lab::NO_VALUE);
    EXPECT_EQ(f.m_point2[1][1], lab::NO_VALUE);
    EXPECT_EQ(f.m_pickXCol[2][1], -1);
    EXPECT_EQ(f.m_fitShown[1], 1);
    EXPECT_EQ(f.m_pickTolerance, 0.02f);
}

TEST(PatternDocument, NumbersAreNeverReusedAndOpeningConsumesOne) {
    CVexApp app;
    auto first = CVexDoc::Create(app);
    const std::string path = labtest::TempDir() + "/scan 1.dia";
    ASSERT_TRUE(first->OnSaveDocument(path).ok);
    EXPECT_EQ(first->GetTitle(), "scan 1.dia");
    lab::FileResult r;
    auto opened = CVexDoc::OpenDocument(app, path, &r);
    ASSERT_TRUE(opened) << r.message;
    EXPECT_EQ(opened->m_docNumber, 1);
    EXPECT_EQ(opened->m_strName, "scan 1.dia");
    EXPECT_EQ(opened->GetTitle(), "scan 1.dia");
    opened.reset();
    auto next = CVexDoc::Create(app);
    // Numbers 0 and 1 went to the saved and the reopened document. Destroying the latter frees its
    // place but not its number, so the new one is 2, with the counter at 3 and two documents open.
    EXPECT_EQ(next->GetTitle(), "SansNom2");
    EXPECT_EQ(app.m_docCounter, 3);
    EXPECT_EQ(app.m_nDocs, 2);
}

TEST(PatternDocument, AtMostMaxDocsAreOpen) {
    CVexApp app;
    std::vector<std::unique_ptr<CVexDoc>> docs;
    for (int i = 0; i < 4; ++i) docs.push_back(CVexDoc::Create(app));
    EXPECT_FALSE(app.CanOpenDocument());
    EXPECT_EQ(CVexDoc::Create(app), nullptr);
    // The refused fifth Create takes no number, which is why the document made after a place is
    // freed gets 4.
    EXPECT_EQ(app.m_docCounter, 4);
    docs.pop_back();
    EXPECT_EQ(app.m_nDocs, 3);
    auto again = CVexDoc::Create(app);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_docNumber, 4);
}

TEST(PatternDocument, TitleTakesThePartAfterTheLastSeparator) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    const struct {
        const char* name;
        const char* title;
    } cases[] = {{"C:\\mesures\\led.dia", "led.dia"}, {"/tmp/a/b.dia", "b.dia"}, {"x", "x"}};
    for (const auto& c : cases) {
        doc->m_strName = c.name;
        doc->RefreshTitle();
        EXPECT_EQ(doc->GetTitle(), c.title);
        // RefreshTitle also writes the shortened name back to m_strName, and it accepts both '\'
        // and '/' as separators.
        EXPECT_EQ(doc->m_strName, c.title);
    }
    doc->SetPathName("/data/run.dia");
    // With an empty name the title is taken from the path instead.
    doc->m_strName.clear();
    doc->RefreshTitle();
    EXPECT_EQ(doc->GetTitle(), "run.dia");
}

}  // namespace

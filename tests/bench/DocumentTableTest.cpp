/*
 * Pins down the state of a fresh document and the way documents occupy slots in their application.
 * A new document takes a free slot, whose number becomes its index and title, and destroying it
 * frees the slot for a later one. When the slots run out, creating and opening both return null.
 * The application is declared before its documents in each test, so it outlives them.
 */
#include <gtest/gtest.h>

#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
#include "shared/core/NoValue.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

TEST(BenchDocument, NewDocumentState) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetTitle(), "0");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_rowCount, 50);
    EXPECT_EQ(doc->m_rowCapacity, 50);
    // 50 rows of 12 columns: four series of three.
    EXPECT_EQ(doc->m_values.size(), 600u);
    for (float v : doc->m_values) ASSERT_EQ(v, lab::NO_VALUE);
    EXPECT_EQ(doc->m_window.m_frameHeight, 577);
    // Half the page width of 270 lies left of zero.
    EXPECT_EQ(doc->m_xMin, -135.0f);
    EXPECT_EQ(doc->m_window.m_pageWidth, 270.0f);
    const auto& g = *doc->m_pGraphs;
    EXPECT_EQ(g.m_pDoc, doc.get());
    EXPECT_EQ(g.m_nRows, 50);
    EXPECT_EQ(g.m_flags.size(), 50u * 32);
    EXPECT_FALSE(g.HasCursor());
    EXPECT_EQ(g.CursorRow(), -1);

    // Default curves as graph, curve, X column, Y column and names. Column 255 marks an undefined
    // curve, whose names are empty. Graph 7 and curve 3 are still in range: a number outside it
    // would fall back to 0 and give a real column.
    struct Def {
        int16_t graph, curve;
        uint8_t x, y;
        const char *xName, *yName;
    } defs[] = {
        {0, 2, 6, 8, "Ilaser(mA)", "P(mW)"},
        {1, 1, 4, 5, "Vlaser(V)", "P(mW)"},
        {2, 0, 0, 1, "Ilaser(mA)", "Vlaser(V)"},
        {3, 0, 9, 11, "t(s)", "P(mW)"},
        {4, 0, 9, 10, "t(s)", "Ilaser(mA)"},
        {3, 1, 255, 255, "", ""},
        {0, 3, 255, 255, "", ""},
        {7, 2, 255, 255, "", ""},
    };
    for (const Def& d : defs) {
        EXPECT_EQ(g.GetXColumn(d.graph, d.curve), d.x) << d.graph << "," << d.curve;
        EXPECT_EQ(g.GetYColumn(d.graph, d.curve), d.y) << d.graph << "," << d.curve;
        EXPECT_EQ(g.GetXName(d.graph, d.curve), d.xName);
        EXPECT_EQ(g.GetYName(d.graph, d.curve), d.yName);
    }
    // Out-of-range graph or curve numbers read graph 0 / curve 0.
    EXPECT_EQ(g.GetYColumn(9, -1), 2);
}

TEST(BenchDocument, SlotsAreReusedAndTitlesFollowThem) {
    CVexApp app;
    auto d0 = CVexDoc::NewDocument(app);
    auto d1 = CVexDoc::NewDocument(app);
    EXPECT_EQ(d1->GetTitle(), "1");
    EXPECT_EQ(app.m_nDocs, 2);
    EXPECT_EQ(app.m_curDoc, 1);
    EXPECT_EQ(app.CurrentDoc(), d1.get());
    // Destroying the document clears its slot and lowers the count, but d1 keeps slot 1. The next
    // document therefore gets 0, the free slot, and not 2.
    d0.reset();
    EXPECT_EQ(app.m_nDocs, 1);
    EXPECT_EQ(app.m_docs[0], nullptr);
    auto again = CVexDoc::NewDocument(app);
    EXPECT_EQ(again->m_docIndex, 0);
    EXPECT_EQ(again->GetTitle(), "0");
    EXPECT_EQ(app.m_docs[0], again.get());
    EXPECT_EQ(app.m_curDoc, 0);
}

TEST(BenchDocument, NinthDocumentIsRefused) {
    CVexApp app;
    std::vector<std::unique_ptr<CVexDoc>> docs;
    for (int i = 0; i < 8; ++i) docs.push_back(CVexDoc::NewDocument(app));
    EXPECT_EQ(docs.back()->GetTitle(), "7");
    EXPECT_EQ(CVexDoc::NewDocument(app), nullptr);
    const std::string path = labtest::TempDir() + "/good.ban";
    ASSERT_TRUE(docs[0]->OnSaveDocument(path).ok);
    lab::FileResult result;
    // The file was just saved successfully, so the refusal can come only from the full slot table.
    // The result must carry a message to show, and the count must stay at 8.
    EXPECT_EQ(CVexDoc::OpenDocument(app, path, &result), nullptr);  // a good file all the same
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(app.m_nDocs, 8);
    // Freeing a slot in the middle shows that the search covers the whole table, not just its end.
    docs[3].reset();
    auto ninth = CVexDoc::NewDocument(app);
    ASSERT_TRUE(ninth);
    EXPECT_EQ(ninth->m_docIndex, 3);
}

TEST(BenchDocument, FewerSlotsWhenMaxDocsIsLowered) {
    CVexApp app;
    app.m_maxDocs = 2;
    // Both pointers are kept, since dropping one would free its slot and let the third creation
    // succeed.
    auto a = CVexDoc::Create(app);
    auto b = CVexDoc::Create(app);
    EXPECT_TRUE(a && b);
    EXPECT_EQ(CVexDoc::Create(app), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "bench/batch/BatchVerbs.h"
#include "bench/batch/TextExport.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "tests/support/EnglishInterface.h"
#include "tests/support/TestPaths.h"

// Drawings and exports stay French when the windows speak English: with the English catalogue
// installed, the same bytes as without it, at the same clock.

namespace {

QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes every output of the document into dir, named by suffix; empty where one failed.
std::map<std::string, QByteArray> Outputs(const vex::CVexDoc& doc, const std::string& in,
                                          const std::string& dir) {
    std::map<std::string, QByteArray> outputs;
    if (vex::WriteTextExport(doc, dir + "/out.txt").ok) outputs["txt"] = Bytes(dir + "/out.txt");
    for (const char* suffix : {"png", "svg"}) {
        const std::string out = dir + "/out." + suffix;
        if (vex::RunRender({QString::fromStdString(in), QString::fromStdString(out)}) == 0)
            outputs[suffix] = Bytes(out);
    }
    return outputs;
}

TEST(EnglishOutput, DrawingsAndExportsAreTheFrenchBytes) {
    lab::ManualClock clock;
    lab::ScopedClock scope{clock};
    vex::CVexApp app;
    const std::string dir = labtest::TempDir();
    auto doc = vex::CVexDoc::NewDocument(app);
    for (int r = 0; r < 30; ++r) {
        doc->Cell(r, 0) = 3.0f * r;
        doc->Cell(r, 1) = 1.1f + 0.01f * r;
        doc->Cell(r, 2) = r < 8 ? 0.0f : 0.4f * (r - 8);
    }
    const std::string in = dir + "/laser.ban";
    ASSERT_TRUE(doc->OnSaveDocument(in).ok);

    const auto french = Outputs(*doc, in, dir);
    ASSERT_EQ(french.size(), 3u);
    labtest::EnglishInterface english;
    ASSERT_TRUE(english.Active());
    const auto inEnglish = Outputs(*doc, in, dir);
    for (const auto& [suffix, bytes] : french) {
        SCOPED_TRACE(suffix);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(inEnglish.count(suffix) && inEnglish.at(suffix) == bytes);
    }
}

}  // namespace

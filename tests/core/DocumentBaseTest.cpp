/*
 * Exercises opening, saving and change notices of DocumentBase through Doc, a minimal document
 * type. CreateFromFile asks Doc::Create for a document, then has it read the file, and reports
 * through a FileResult whose message and detail are compared with the expected texts. The last
 * test follows the modified flag and the listener through a chain of steps that depend on each
 * other's state.
 */
#include "shared/core/DocumentBase.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "tests/support/TestPaths.h"

namespace {

// Stands in for the application: freeSlots is how many more documents Create may hand out.
struct App {
    int freeSlots = 1;
};

// A document whose format is "one byte, 'D'".
class Doc : public lab::DocumentBase {
public:
    // A null return means no slot is left; CreateFromFile turns it into MSG_OPEN_FAILED with
    // MSG_TOO_MANY_DOCUMENTS as detail.
    static std::unique_ptr<Doc> Create(App& app) {
        if (app.freeSlots == 0) return nullptr;
        --app.freeSlots;
        return std::make_unique<Doc>();
    }
    lab::FileResult OnOpenDocument(const std::string& path) {
        // The callback judges the format: when it returns false the open ends in MSG_BAD_FORMAT.
        // It also counts its calls, so a test can tell that the file was loaded just once.
        return ReadDocumentFile(path, [this](std::span<const uint8_t> bytes) {
            ++loads;
            return bytes.size() == 1 && bytes[0] == 'D';
        });
    }
    lab::FileResult OnSaveDocument(const std::string& path) override {
        const uint8_t bytes[] = {'D'};
        return WriteDocumentFile(path, bytes);
    }
    std::vector<uint8_t> SaveBytes() const override { return {'D'}; }
    bool LoadBytes(std::span<const uint8_t> bytes) override {
        return bytes.size() == 1 && bytes[0] == 'D';
    }
    int loads = 0;
};

void WriteRaw(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DocumentBase, OpensAFileOfItsFormat) {
    const std::string path = labtest::TempDir() + "/good.doc";
    WriteRaw(path, "D");
    App app;
    // Starts as a failure, so that ok below can only come from CreateFromFile.
    lab::FileResult result = lab::FileResult::Failure("pas encore");
    const auto doc = lab::CreateFromFile<Doc>(app, path, &result);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(doc->loads, 1);
}

TEST(DocumentBase, OpenFailuresGiveTheirReasonAndNoDocument) {
    const std::string dir = labtest::TempDir();
    WriteRaw(dir + "/bad.doc", "X");
    // An ordinary open of a FIFO without a writer would block; the test must get an answer instead
    // of hanging.
    ASSERT_EQ(::mkfifo((dir + "/tube.doc").c_str(), 0644), 0);
    // Content of the wrong format has no detail, while a path that cannot be read names itself and
    // the reason. The last row has both a bad file and no free slot: the missing slot is what gets
    // reported.
    const struct {
        std::string path;
        int freeSlots;
        const char* message;
        std::string detail;
    } cases[] = {
        {dir + "/bad.doc", 1, lab::MSG_BAD_FORMAT, ""},
        {dir + "/missing.doc", 1, lab::MSG_OPEN_FAILED, dir + "/missing.doc\nfichier introuvable"},
        {dir + "/tube.doc", 1, lab::MSG_BAD_FORMAT,
         dir + "/tube.doc\nce n'est pas un fichier ordinaire"},
        {dir, 1, lab::MSG_BAD_FORMAT, dir + "\nce n'est pas un fichier ordinaire"},
        {dir + "/bad.doc", 0, lab::MSG_OPEN_FAILED, lab::MSG_TOO_MANY_DOCUMENTS},
    };
    for (const auto& c : cases) {
        // A fresh App for each row, since Create uses up a slot even when the load then fails.
        App app{c.freeSlots};
        lab::FileResult result;
        EXPECT_EQ(lab::CreateFromFile<Doc>(app, c.path, &result), nullptr) << c.path;
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.detail, c.detail);
    }
}

TEST(DocumentBase, SaveReplacesTheFileOrLeavesItWholeWithTheReason) {
    const std::string dir = labtest::TempDir();
    WriteRaw(dir + "/old.doc", "old");
    Doc doc;
    EXPECT_TRUE(doc.OnSaveDocument(dir + "/old.doc").ok);
    EXPECT_EQ(ReadRaw(dir + "/old.doc"), "D");

    // The parent folders do not exist, so the save has nowhere to write; the detail must say
    // something.
    const lab::FileResult failed = doc.OnSaveDocument(dir + "/no/such/folder/x.doc");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, lab::MSG_SAVE_FAILED);
    EXPECT_FALSE(failed.detail.empty());
}

TEST(DocumentBase, TellsItsListenerOfEveryChangeAndOfMeasurementsApart) {
    using Change = lab::DocumentBase::Change;
    Doc doc;
    std::vector<Change> heard;
    doc.SetModifiedFlag();  // no listener yet: nobody to tell, the flag is still set
    EXPECT_TRUE(doc.IsModified());
    doc.SetChangeListener([&heard](Change c) { heard.push_back(c); });
    // The rows run in order on the same document, each from the state the one before left. The
    // first therefore clears the flag set before there was a listener.
    const struct {
        std::function<void()> step;
        bool modified;
        Change change;
    } steps[] = {
        {[&] { doc.SetModifiedFlag(false); }, false, Change::Clean},
        {[&] { doc.NoteMeasurement(); }, true, Change::Measured},
        {[&] { doc.SetModifiedFlag(); }, true, Change::Edited},
        {[&] { doc.SetModifiedFlag(true); }, true, Change::Edited},  // told again: a new change
        {[&] { doc.SetModifiedFlag(false); }, false, Change::Clean},
    };
    for (const auto& s : steps) {
        // Emptied before each step, so the comparison proves exactly one notice per step, not just
        // the right last one.
        heard.clear();
        s.step();
        EXPECT_EQ(doc.IsModified(), s.modified);
        EXPECT_EQ(heard, std::vector<Change>{s.change});
    }
    // An empty function removes the listener. The last step left the document clean, so the flag
    // checked below was set by NoteMeasurement without anyone being told.
    doc.SetChangeListener({});
    heard.clear();
    doc.NoteMeasurement();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace

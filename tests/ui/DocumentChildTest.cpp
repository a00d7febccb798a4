/*
 * Checks how a child window ties a view to the document it owns, and that the view goes first when
 * they are released. The document and the view write to one shared string list, so saves and
 * destructions can be compared as an ordered text. The child answers title, path, modified and
 * save requests from its document, and gives empty answers once that is released.
 */
#include "shared/ui/shell/DocumentChild.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "shared/ui/shell/MdiMainWindow.h"
#include "tests/support/TestPaths.h"

namespace {

class Doc : public lab::DocumentBase {
public:
    explicit Doc(QStringList* log) : m_log(log) {}
    ~Doc() override { *m_log << "doc gone"; }
    lab::FileResult OnSaveDocument(const std::string& path) override {
        *m_log << QString::fromStdString("save " + path);
        return result;
    }
    std::vector<uint8_t> SaveBytes() const override { return bytes; }
    bool LoadBytes(std::span<const uint8_t> in) override {
        // Refused input returns before the assignment, so the bytes held so far stay unchanged.
        if (in.empty() || in[0] != 'D') return false;
        bytes.assign(in.begin(), in.end());
        return true;
    }
    lab::FileResult result;
    std::vector<uint8_t> bytes{'D'};

private:
    QStringList* m_log;
};

// Records whether its document was still there when it was destroyed.
class View : public QWidget {
public:
    View(QStringList* log, const Doc* doc) : m_log(log), m_doc(doc) {}
    // The document is read here, so it must outlive the view; in the other order this would read
    // freed memory.
    ~View() override {
        *m_log << (m_doc->GetTitle().empty() ? "view gone" : "view gone, doc alive");
    }

private:
    QStringList* m_log;
    const Doc* m_doc;
};

class Child : public lab::DocumentChild {
public:
    Child(lab::MdiMainWindow* main, std::unique_ptr<Doc> doc, QStringList* log)
        : DocumentChild(main, std::move(doc)) {
        // doc has already been moved into the base and is empty here, so the view takes its
        // pointer from Document().
        SetView(new View(log, static_cast<Doc*>(Document())));
    }
    Doc* TheDoc() const { return static_cast<Doc*>(Document()); }
};

class Frame : public lab::MdiMainWindow {
public:
    explicit Frame(lab::ShellResources r) : MdiMainWindow(std::move(r)) {}
    void OnFileNew() override {}
    bool OpenDocumentFile(const QString&) override { return false; }
};

lab::ShellResources Resources() {
    lab::ShellResources r;
    r.appTitle = "Titre";
    // Keeps the frame's profile inside the test's temporary folder.
    r.profilePath = QString::fromStdString(labtest::TempDir()) + "/p.ini";
    return r;
}

class DocumentChildTest : public ::testing::Test {
protected:
    // The caller owns the child and must delete it while the frame still exists.
    Child* MakeChild() {
        auto doc = std::make_unique<Doc>(&log);
        doc->SetPathName("/tmp/mesures/diode.ban");
        doc->SetModifiedFlag(true);
        return new Child(&frame, std::move(doc), &log);
    }

    // Declared first so that it is destroyed last, since the destructors of documents and views
    // write to it.
    QStringList log;
    Frame frame{Resources()};
};

TEST_F(DocumentChildTest, AnswersTheFileHooksFromItsDocument) {
    std::unique_ptr<Child> child(MakeChild());
    EXPECT_EQ(child->DocTitle(), "diode.ban");
    EXPECT_EQ(child->PathName(), "/tmp/mesures/diode.ban");
    EXPECT_TRUE(child->IsModified());
    child->TheDoc()->SetModifiedFlag(false);
    EXPECT_FALSE(child->IsModified());
}

TEST_F(DocumentChildTest, SaveGivesNothingOnSuccessAndTheReasonOnASecondLine) {
    std::unique_ptr<Child> child(MakeChild());
    EXPECT_EQ(child->SaveDocument("/tmp/a.ban"), QString());
    child->TheDoc()->result = lab::FileResult::Failure("Echec.");
    EXPECT_EQ(child->SaveDocument("/tmp/b.ban"), "Echec.");
    // The second argument is the reason; it is joined to the message by a line break, and without
    // it no break is added.
    child->TheDoc()->result = lab::FileResult::Failure("Echec.", "disque plein");
    EXPECT_EQ(child->SaveDocument("/tmp/c.ban"), "Echec.\ndisque plein");
    EXPECT_EQ(log, (QStringList{"save /tmp/a.ban", "save /tmp/b.ban", "save /tmp/c.ban"}));
}

TEST_F(DocumentChildTest, ReleaseDeletesTheViewBeforeTheDocumentThenAnswersEmpty) {
    std::unique_ptr<Child> child(MakeChild());
    child->ReleaseDocument();
    EXPECT_EQ(log, (QStringList{"view gone, doc alive", "doc gone"}));
    EXPECT_EQ(child->widget(), nullptr);
    EXPECT_EQ(child->DocTitle(), QString());
    EXPECT_EQ(child->PathName(), QString());
    EXPECT_FALSE(child->IsModified());
    // With no document left, no save is attempted: the log still has two lines at the end.
    EXPECT_EQ(child->SaveDocument("/tmp/d.ban"), QString());
    child.reset();
    EXPECT_EQ(log.size(), 2);  // released once only
}

TEST_F(DocumentChildTest, DestroyingTheFrameReleasesViewThenDocument) {
    // No ReleaseDocument call here, so the destructor has to do the release itself. Qt deletes
    // child widgets in the QWidget destructor, after the members of derived classes are gone, so
    // relying on that would destroy the document before its view.
    delete MakeChild();
    EXPECT_EQ(log, (QStringList{"view gone, doc alive", "doc gone"}));
}

}  // namespace

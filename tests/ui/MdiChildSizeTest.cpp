#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>

#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "tests/support/TestPaths.h"

namespace {

class SizedChild : public lab::MdiChild {
public:
    explicit SizedChild(lab::MdiMainWindow* main) : MdiChild(main) { setWidget(new QWidget); }
    QString DocTitle() const override { return "doc"; }
    QString PathName() const override { return QString(); }
    bool IsModified() const override { return false; }
    QString SaveDocument(const QString&) override { return QString(); }
};

class SizingFrame : public lab::MdiMainWindow {
public:
    SizingFrame() : MdiMainWindow(Resources()) {}
    void OnFileNew() override {}
    bool OpenDocumentFile(const QString&) override { return false; }

private:
    static lab::ShellResources Resources() {
        lab::ShellResources r;
        r.appTitle = "Titre";
        r.profilePath = QString::fromStdString(labtest::TempDir()) + "/p.ini";
        return r;
    }
};

class MdiChildSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.setGeometry(0, 0, 1200, 900);
        frame.show();
        child = new SizedChild(&frame);
        frame.AddChild(child);
        child->SetDocumentFrameSize(DOCUMENT);
    }
    void ResizeFrame(QSize size) {
        frame.resize(size);
        QCoreApplication::processEvents();
    }
    QSize Room() const { return frame.MdiArea()->viewport()->size(); }

    static constexpr QSize DOCUMENT{800, 601};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    SizingFrame frame;
    SizedChild* child = nullptr;
};

// The window takes the document's size where the area has room, shrinks to the area where it
// has not (and stays inside it), and grows back when the area does.
TEST_F(MdiChildSizeTest, FollowsTheAreaWithinTheDocumentSize) {
    const QSize frames[] = {{1200, 900}, {700, 500}, {500, 900}, {1200, 900}, {640, 480}};
    for (const QSize& size : frames) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ResizeFrame(size);
        EXPECT_EQ(child->size(), DOCUMENT.boundedTo(Room()));
        EXPECT_TRUE(QRect(QPoint(0, 0), Room()).contains(child->geometry()));
        EXPECT_EQ(child->sizeHint(), child->size());  // what Cascade lays it out at
    }
    EXPECT_EQ(child->DocumentFrameSize(), DOCUMENT);
}

// A window the user resized keeps the user's size when the area changes.
TEST_F(MdiChildSizeTest, KeepsTheSizeTheUserGaveIt) {
    child->resize(500, 350);
    for (const QSize& size : {QSize(900, 700), QSize(1200, 900)}) {
        ResizeFrame(size);
        EXPECT_EQ(child->size(), QSize(500, 350));
    }
}

// Cascade lays every document window out at its document size, not at the title-bar strip a
// window without a size hint gets.
TEST_F(MdiChildSizeTest, CascadeKeepsTheDocumentSize) {
    auto* second = new SizedChild(&frame);
    frame.AddChild(second);
    second->SetDocumentFrameSize(QSize(600, 400));
    frame.MdiArea()->cascadeSubWindows();
    EXPECT_EQ(child->size(), DOCUMENT.boundedTo(Room()));
    EXPECT_EQ(second->size(), QSize(600, 400));
}

}  // namespace

/*
 * Gives each recovery test a main window, simple documents and a store under a temporary folder,
 * so that copies can be left, found and offered without a user. Scope objects put the store and
 * prompt in force, which is how the windows and the recovery offer, handed neither, reach the
 * test's own. A test queues its answers before the action that asks, then reads the questions back
 * from the prompt.
 */
#pragma once

// A document, its window and a main window for the recovery tests, with a store of the test's
// own and scripted answers.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fstream>

#include "shared/core/FileIO.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/DocumentChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/RecoveryOffer.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"
#include "tests/support/TestPaths.h"

namespace recoverytest {

using lab::RecoveryStore;

// A document whose format is "'D' then any bytes"; saving writes its bytes to the file.
class Doc : public lab::DocumentBase {
public:
    std::vector<uint8_t> SaveBytes() const override { return bytes; }
    bool LoadBytes(std::span<const uint8_t> in) override {
        // A refusal leaves the held bytes as they were, and an empty input is refused before its
        // first byte is looked at.
        if (in.empty() || in[0] != 'D') return false;
        bytes.assign(in.begin(), in.end());
        return true;
    }
    lab::FileResult OnSaveDocument(const std::string& path) override {
        lab::FileResult r = WriteDocumentFile(path, bytes);
        if (r.ok) SetPathName(path);
        return r;
    }
    std::vector<uint8_t> bytes{'D'};
};

class Child : public lab::DocumentChild {
public:
    Child(lab::MdiMainWindow* main, std::unique_ptr<Doc> doc)
        : DocumentChild(main, std::move(doc)) {
        SetView(new QWidget);
    }
    Doc* TheDoc() const { return static_cast<Doc*>(Document()); }
};

// File > New makes an empty document titled "N<count>".
class Frame : public lab::MdiMainWindow {
public:
    explicit Frame(lab::ShellResources r) : MdiMainWindow(std::move(r)) {}
    void OnFileNew() override {
        auto doc = std::make_unique<Doc>();
        // Recovered documents without a name show this count too: after N1, two recovered copies
        // take 2 and 3, so the second is titled N3.
        doc->SetTitle("N" + std::to_string(++made));
        AddChild(new Child(this, std::move(doc)));
    }
    bool OpenDocumentFile(const QString&) override { return false; }
    Child* Active() const { return static_cast<Child*>(ActiveChild()); }
    int made = 0;
};

inline QByteArray ReadAll(const QString& path) {
    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
    // to the caller.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and returns from this one only: the calling test goes on after
// a failure. The file is closed and flushed on return.
inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// A view, not a copy: the array must outlive its use. A temporary lasts until the end of the full
// expression, which covers a Write call.
inline std::span<const uint8_t> Span(const QByteArray& b) {
    return {reinterpret_cast<const uint8_t*>(b.constData()), std::size_t(b.size())};
}

class RecoveryTest : public ::testing::Test {
protected:
    RecoveryTest() {
        lab::ShellResources r;
        r.appTitle = "Titre";
        r.defaultSuffix = "ban";
        r.profilePath = dir + "/p.ini";
        frame = std::make_unique<Frame>(r);
    }
    // The windows go while the store and prompt scopes are still in force.
    ~RecoveryTest() override { frame.reset(); }
    // A folder left by an instance that was killed: copies and notes, no lock.
    QString DeadInstance(const QString& id) {
        const QString folder = root + "/" + id;
        QDir().mkpath(folder);
        return folder;
    }
    QStringList FilesUnder(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    QString root = dir + "/recovery";
    RecoveryStore store{root};
    lab::ScopedRecoveryStore storeScope{store};
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt promptScope{prompt};
    std::unique_ptr<Frame> frame;
};

}  // namespace recoverytest

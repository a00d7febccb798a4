#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>

#include <cstdlib>
#include <string>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "tests/support/TestPaths.h"

// Qt's file dialogs and its desktop integration type files through the shared MIME database:
// with the system's own definitions beside ours, a pattern document is goniax's and the Dia
// editor's diagrams, plain or compressed, stay Dia's.

namespace {

bool RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

TEST(DocumentType, PatternDocumentsAndDiaDiagramsEachKeepTheirType) {
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    if (!QFile::exists(system)) GTEST_SKIP() << "no shared-mime-info on this machine";
    const QString dir = QString::fromStdString(labtest::TempDir());
    const QString packages = dir + "/data/mime/packages";
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(system, packages + "/freedesktop.org.xml"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(LAB_MIME_DEFINITIONS), packages + "/fr.vexlab.documents.xml"));
    ASSERT_TRUE(RunTool("update-mime-database", {dir + "/data/mime"}));
    // Read once, at the database's first use in this process.
    setenv("XDG_DATA_DIRS", (dir + "/data").toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (dir + "/none").toLocal8Bit().constData(), 1);

    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->OnSaveDocument((dir + "/mesure.dia").toStdString()).ok);
    ASSERT_TRUE(RunTool("bash", {QStringLiteral(LAB_DIA_DIAGRAMS), dir}));

    const QMimeDatabase db;
    struct Case {
        const char* file;
        const char* type;
    } cases[] = {
        {"mesure.dia", "application/x-vexlab-dia"},
        {"diagram.dia", "application/x-dia-diagram"},
        {"compressed.dia", "application/x-dia-diagram"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(db.mimeTypeForFile(dir + "/" + c.file).name().toStdString(), c.type);
    }
    // By name alone (a file not yet written), .dia is the diagram editor's: the content decides.
    EXPECT_EQ(db.mimeTypeForFile(dir + "/absent.dia").name().toStdString(),
              "application/x-dia-diagram");
}

}  // namespace

#include "shared/ui/shell/RecoveryOffer.h"
#include "shared/ui/framework/DialogControls.h"

#include <QCoreApplication>
#include <QDir>

#include "shared/core/FileIO.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/DocumentChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {
namespace {

void Recover(MdiMainWindow& main, RecoveryStore& store,
             const std::vector<RecoveryStore::Copy>& copies) {
    std::vector<std::pair<const RecoveryStore::Copy*, std::vector<uint8_t>>> readable;
    for (const RecoveryStore::Copy& copy : copies) {
        ReadFailure failure;
        auto bytes = ReadWholeFile(PathBytes(copy.file), MAX_DOCUMENT_BYTES, &failure);
        if (bytes) {
            readable.emplace_back(&copy, std::move(*bytes));
            continue;
        }
        // Left for a later start, the reason said now.
        MdiMainWindow::ReportFileError(FileMessage(MSG_OPEN_FAILED),
                                       QDir::toNativeSeparators(copy.file) + QLatin1Char('\n') +
                                           QString::fromStdString(failure.reason));
    }
    if (readable.empty()) return;
    // The empty documents the start opened make way for the recovered ones, which take back
    // their own numbers.
    QList<MdiChild*> startUp;
    for (MdiChild* child : main.Children())
        if (child->PathName().isEmpty() && !child->IsModified()) startUp << child;
    for (MdiChild* child : startUp) child->close();
    bool recovered = false;
    for (const auto& [copy, bytes] : readable) {
        MdiChild* before = main.ActiveChild();
        main.Router().Execute(ID_FILE_NEW);
        auto* child = qobject_cast<DocumentChild*>(main.ActiveChild());
        if (!child || child == before) break;
        if (!child->Recover(bytes, copy->originalPath, copy->originalStamp, copy->title)) {
            child->close();
            MdiMainWindow::ReportFileError(FileMessage(MSG_BAD_FORMAT),
                                           QDir::toNativeSeparators(copy->file));
            store.Forget(*copy);
            continue;
        }
        recovered = true;
        // The copy the ended instance left is the only one until this instance's is on disk.
        if (child->HasRecoveryCopy())
            store.Forget(*copy);
        else
            child->KeepOldCopy(*copy);
    }
    // Nothing came back: the start's empty document does.
    if (!recovered && !startUp.isEmpty() && main.Children().isEmpty())
        main.Router().Execute(ID_FILE_NEW);
}

}  // namespace

void OfferRecovery(MdiMainWindow& main) {
    RecoveryStore& store = RecoveryStore::Current();
    const std::vector<RecoveryStore::Copy> copies = store.TakeOrphans();
    if (!copies.empty()) {
        const Answer answer =
            MessageBox(QCoreApplication::translate(
                           "lab::RecoveryOffer",
                           "Des mesures non enregistrées ont été retrouvées. Les récupérer ?"),
                       Buttons::YesNo, Icon::Question, &main);
        if (answer == Answer::Yes) {
            Recover(main, store, copies);
        } else {
            for (const RecoveryStore::Copy& copy : copies) store.Forget(copy);
        }
    }
    store.FinishOrphans();
    store.CleanStaleFolders();
    if (!copies.empty()) main.IdleUpdate();
}

}  // namespace lab

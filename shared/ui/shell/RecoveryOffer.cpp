#include "shared/ui/shell/RecoveryOffer.h"

#include <QDir>

#include "shared/core/FileIO.h"
#include "shared/ui/shell/DocumentChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {

void OfferRecovery(MdiMainWindow& main) {
    RecoveryStore& store = RecoveryStore::Current();
    const std::vector<RecoveryStore::Copy> copies = store.TakeOrphans();
    if (copies.empty()) {
        store.FinishOrphans();
        return;
    }
    const Answer answer = MessageBox(
        QStringLiteral("Des mesures non enregistrées ont été retrouvées. Les récupérer ?"),
        Buttons::YesNo, Icon::Question, &main);
    for (const RecoveryStore::Copy& copy : copies) {
        if (answer != Answer::Yes) {
            store.Forget(copy);
            continue;
        }
        const auto bytes = ReadWholeFile(copy.file.toStdString(), MAX_DOCUMENT_BYTES);
        if (!bytes) continue;  // unreadable now: left for a later start
        MdiChild* before = main.ActiveChild();
        main.Router().Execute(ID_FILE_NEW);
        auto* child = qobject_cast<DocumentChild*>(main.ActiveChild());
        if (!child || child == before) break;
        if (!child->Recover(*bytes, copy.originalPath, copy.originalStamp)) {
            child->close();
            MdiMainWindow::ReportFileError(QString::fromUtf8(kMsgBadFormat),
                                           QDir::toNativeSeparators(copy.file));
        }
        store.Forget(copy);
    }
    store.FinishOrphans();
    main.IdleUpdate();
}

}  // namespace lab

#pragma once

// The "recover" half of both recovery probes: answers Oui to the recovery question, then
// prints "asked <text>" for each question and, per window, "window <title> <modified>"
// followed by what print(doc) writes of its document.

#include <QString>
#include <cstdio>

#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/RecoveryOffer.h"
#include "shared/ui/framework/ScriptedPrompt.h"

namespace recoveryprobe {

template <class ChildFrame, class Print>
int ReportRecovered(lab::MdiMainWindow& main, lab::ScriptedPrompt& prompt, Print print) {
    prompt.QueueAnswer(lab::Answer::Yes);
    lab::OfferRecovery(main);
    for (const QString& text : prompt.Texts()) std::printf("asked %s\n", text.toUtf8().constData());
    for (lab::MdiChild* child : main.Children()) {
        auto* frame = qobject_cast<ChildFrame*>(child);
        std::printf("window %s %d\n", lab::ShownTitle(child).toUtf8().constData(),
                    child->IsModified() ? 1 : 0);
        print(*frame->Doc());
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace recoveryprobe

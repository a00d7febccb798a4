#pragma once

// The start-up offer of the recovery copies that instances which ended without closing their
// documents left behind. One line in each program's start-up, once its main window is up:
//
//     lab::OfferRecovery(*shell.MainFrame());
//
// It asks "Des mesures non enregistrées ont été retrouvées. Les récupérer ?". Oui opens each
// copy in a new document window (File > New, then the copy's bytes), named after its original
// file or taking back the title it had, and modified; the empty document the start opened
// makes way for them. Non deletes them. A copy goes only once the new window's own copy is on
// disk; copies that find no window (every document slot taken) or cannot be read stay for the
// next start. Copies of instances still running are never offered. Folders of ended instances
// without copies are then removed on a thread of their own.

namespace lab {

class MdiMainWindow;

void OfferRecovery(MdiMainWindow& main);

}  // namespace lab

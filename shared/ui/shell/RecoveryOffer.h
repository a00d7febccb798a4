#pragma once

// The start-up offer of the recovery copies that instances which ended without closing their
// documents left behind. One line in each program's start-up, once its main window is up:
//
//     lab::OfferRecovery(*shell.MainFrame());
//
// It asks "Des mesures non enregistrées ont été retrouvées. Les récupérer ?". Oui opens each
// copy in a new document window (File > New, then the copy's bytes), named after its original
// file or keeping its new name, and modified; Non deletes them. Copies that find no window
// (every document slot taken) stay for the next start. Copies of instances still running are
// never offered.

namespace lab {

class MdiMainWindow;

void OfferRecovery(MdiMainWindow& main);

}  // namespace lab

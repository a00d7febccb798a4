#pragma once

// Loads Qt's own French texts (file, print and preview dialogs, standard buttons) when they are
// installed, so the toolkit's windows speak the programs' language. Call once after the
// QApplication exists; false when no translation was found (the English texts then stay).

namespace lab {

bool InstallFrenchTranslations();

}  // namespace lab

#pragma once

// The language of the windows. The programs speak French, the language their texts are written
// in; they speak English when the user's interface language is English, or when asked:
//
//     const lab::Language language = lab::ChooseLanguage(args.language);
//     lab::InstallInterfaceLanguage(language);  // once the QApplication exists
//
// The interface language is the first entry of LANGUAGE when it is set and not empty, else
// LC_ALL, else LC_MESSAGES, else LANG, as gettext reads them; English when it starts with "en",
// French otherwise (C and POSIX included). A --lang value ("fr", "en") overrides it. Stored
// files, exports and drawings stay French in every language.

#include <QStringList>

#include <string>

namespace lab {

enum class Language { French, English };

// The process's variable name, nullptr when it is not set.
const char* ProcessVariable(const char* name);

// option: the --lang value, "" when none was given. environment: reads one variable, nullptr
// when it is not set.
Language ChooseLanguage(const std::string& option,
                        const char* (*environment)(const char*) = &ProcessVariable);

// Where the programs' English catalogue is looked for: the installed data folder, then the build
// tree's, both found from the programs' folder.
QStringList CatalogueFolders();

// French: Qt's own French texts (file, print and preview dialogs, standard buttons), when
// installed. English: the programs' English catalogue from the first of folders holding it.
// False when the catalogue was not found; the French texts then stay.
bool InstallInterfaceLanguage(Language language, const QStringList& folders = CatalogueFolders());

}  // namespace lab

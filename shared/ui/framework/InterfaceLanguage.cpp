/*
 * Chooses between French and English and installs the matching translator. An explicit option goes
 * before the environment, which is read through a function passed in, so a caller can supply its
 * own variables. Installing also routes the text lookup of the layers without Qt through Qt's
 * translations.
 */
#include "shared/ui/framework/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

#include "shared/core/TranslateText.h"

namespace lab {
namespace {

bool Install(const QString& file, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The first folder holding a loadable catalogue wins; the application owns the translator from
    // its creation.
    for (const QString& folder : folders)
        if (translator->load(file, folder)) return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

// The first non-empty variable wins, as gettext reads them; LANGUAGE is a list "en_GB:fr".
std::string InterfaceLocale(const char* (*environment)(const char*)) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (!value || !*value) continue;
        const std::string text(value);
        // "en_GB:fr" gives "en_GB"; without a colon find returns npos and the whole value is kept.
        return text.substr(0, text.find(':'));
    }
    return {};
}

}  // namespace

const char* ProcessVariable(const char* name) {
    return std::getenv(name);
}

Language ChooseLanguage(const std::string& option, const char* (*environment)(const char*)) {
    if (option == "en") return Language::English;
    if (option == "fr") return Language::French;
    const std::string locale = InterfaceLocale(environment);
    // Tests the prefix only: "en_GB.UTF-8" is English, while "de_DE", "C" or no locale at all
    // gives French.
    return locale.rfind("en", 0) == 0 ? Language::English : Language::French;
}

QStringList CatalogueFolders() {
    const QString programs = QCoreApplication::applicationDirPath();
    return {programs + QStringLiteral("/" LAB_TRANSLATIONS_DIR),
            programs + QStringLiteral("/../translations")};
}

bool InstallInterfaceLanguage(Language language, const QStringList& folders) {
    // Set before any catalogue is loaded, so the lookup is in place even when this returns false.
    SetTextLookup([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
    if (language == Language::French)
        return Install(QStringLiteral("qtbase_fr"),
                       {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    // The programs' own texts are written in French, so only English needs their catalogue.
    return Install(QStringLiteral("opticslab_en"), folders);
}

}  // namespace lab

#pragma once

// The programs' English catalogue of the build tree, installed for the lifetime of the object:
// the texts of the windows made meanwhile are English, as with --lang en.
//
//     labtest::EnglishInterface english;
//     ASSERT_TRUE(english.Active());

#include <QCoreApplication>
#include <QTranslator>

namespace labtest {

class EnglishInterface {
public:
    EnglishInterface() {
        m_installed = m_translator.load(QStringLiteral("opticslab_en"),
                                        QStringLiteral(LAB_TEST_CATALOGUE_DIR)) &&
                      QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishInterface() {
        if (m_installed) QCoreApplication::removeTranslator(&m_translator);
    }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

    // Installed, and the menus' texts come out English.
    bool Active() const {
        return m_installed &&
               QCoreApplication::translate("lab::Menu", "&Fichier") == QStringLiteral("&File");
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

}  // namespace labtest

/*
 * Stands in for message boxes and file dialogs with queued replies. Each call first records its
 * arguments, then takes the front entry of the matching queue, so replies must be queued in the
 * order the questions come. The parent widget is ignored and nothing is shown.
 */
#include "shared/ui/ScriptedPrompt.h"

namespace lab {

Answer ScriptedPrompt::ShowMessage(QWidget*, const QString& title, const QString& text,
                                   Buttons buttons, Icon icon) {
    m_messages.push_back({title, text, buttons, icon});
    if (!m_answers.empty()) {
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // With no answer queued, Ok and OkCancel boxes get Ok and the other button sets get Yes, so an
    // unscripted question is accepted.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

QString ScriptedPrompt::AskOpenFile(QWidget*, const QString& initialName, const QString& filter) {
    m_files.push_back({false, initialName, filter, QString(), false});
    // An empty queue returns a null string, as QFileDialog does when the user cancels.
    if (m_openPaths.empty()) return {};
    QString path = m_openPaths.front();
    m_openPaths.pop_front();
    return path;
}

QString ScriptedPrompt::AskSaveFile(QWidget*, const QString& initialName, const QString& filter,
                                    const QString& defaultSuffix, bool confirmOverwrite) {
    m_files.push_back({true, initialName, filter, defaultSuffix, confirmOverwrite});
    if (m_savePaths.empty()) return {};
    QString path = m_savePaths.front();
    m_savePaths.pop_front();
    return path;
}

QStringList ScriptedPrompt::Texts() const {
    QStringList texts;
    for (const Message& m : m_messages) texts << m.text;
    return texts;
}

void ScriptedPrompt::Clear() {
    m_answers.clear();
    m_openPaths.clear();
    m_savePaths.clear();
    m_messages.clear();
    m_files.clear();
}

}  // namespace lab

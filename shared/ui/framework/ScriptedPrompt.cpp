/*
 * Answers prompts from queues filled beforehand and records each request, so calling code runs
 * without a window. Messages, opened files and saved files have separate queues, each used up from
 * the front.
 */
#include "shared/ui/framework/ScriptedPrompt.h"

namespace lab {

Answer ScriptedPrompt::ShowMessage(QWidget*, const QString& title, const QString& text,
                                   Buttons buttons, Icon icon) {
    m_messages.push_back({title, text, buttons, icon});
    if (!m_answers.empty()) {
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // Without a scripted answer the reply agrees: Yes even for YesNoDefaultNo.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

QString ScriptedPrompt::Take(std::deque<Choice>& queue, int& filterIndex) {
    // An empty queue acts as a cancelled dialog and leaves filterIndex alone.
    if (queue.empty()) return {};
    Choice choice = queue.front();
    queue.pop_front();
    filterIndex = choice.filterIndex;
    return choice.path;
}

QString ScriptedPrompt::AskOpenFile(QWidget*, const FileRequest& request, int& filterIndex) {
    // Recorded before the answer is taken, so cancelled requests are listed too.
    m_files.push_back(request);
    return Take(m_openPaths, filterIndex);
}

QString ScriptedPrompt::AskSaveFile(QWidget*, const FileRequest& request, int& filterIndex) {
    m_files.push_back(request);
    return Take(m_savePaths, filterIndex);
}

QStringList ScriptedPrompt::Texts() const {
    QStringList texts;
    for (const Message& m : m_messages) texts << m.text;
    return texts;
}

// Drops unused answers as well as the records.
void ScriptedPrompt::Clear() {
    m_answers.clear();
    m_openPaths.clear();
    m_savePaths.clear();
    m_messages.clear();
    m_files.clear();
}

}  // namespace lab

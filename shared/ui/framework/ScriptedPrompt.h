#pragma once

// A prompt service that never shows a window: it records every message and file request and
// answers from a script. Tests install it with lab::ScopedPrompt:
//
//     lab::ScriptedPrompt prompt;
//     lab::ScopedPrompt scope(prompt);
//     prompt.QueueAnswer(lab::Answer::No);            // next Yes/No box answers "Non"
//     prompt.QueueOpenFile("/tmp/x.ban");             // next open dialog picks this file
//     prompt.QueueSaveFile("/tmp/y", 1);              // typed without extension, entry 1 chosen
//     ... run the code ...
//     EXPECT_EQ(prompt.Texts(), QStringList{"Format de fichier inattendu."});
//
// With the answer queue empty a box answers OK (Ok, OkCancel) or Yes (YesNo, YesNoCancel);
// with the file queue empty a file dialog is cancelled.

#include <deque>
#include <vector>

#include "shared/ui/framework/Prompt.h"

namespace lab {

class ScriptedPrompt : public PromptService {
public:
    struct Message {
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
    };
    using FileRequest = lab::FileRequest;

    Answer ShowMessage(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                       Icon icon) override;
    QString AskOpenFile(QWidget* parent, const FileRequest& request, int& filterIndex) override;
    QString AskSaveFile(QWidget* parent, const FileRequest& request, int& filterIndex) override;

    void QueueAnswer(Answer answer) { m_answers.push_back(answer); }
    // The path the next dialog returns as the user typed it, with the filter entry chosen.
    void QueueOpenFile(const QString& path, int filterIndex = 0) {
        m_openPaths.push_back({path, filterIndex});
    }
    void QueueSaveFile(const QString& path, int filterIndex = 0) {
        m_savePaths.push_back({path, filterIndex});
    }

    const std::vector<Message>& Messages() const { return m_messages; }
    const std::vector<FileRequest>& FileRequests() const { return m_files; }
    QStringList Texts() const;
    void Clear();

private:
    std::deque<Answer> m_answers;
    struct Choice {
        QString path;
        int filterIndex;
    };
    static QString Take(std::deque<Choice>& queue, int& filterIndex);

    std::deque<Choice> m_openPaths;
    std::deque<Choice> m_savePaths;
    std::vector<Message> m_messages;
    std::vector<FileRequest> m_files;
};

}  // namespace lab

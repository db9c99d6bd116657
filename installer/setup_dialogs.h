#pragma once

#include <QString>
#include <deque>
#include <vector>

class QWidget;

// Everything the setup program asks or tells the user goes through this seam, so its tests
// read the messages and answer the questions.
class SetupDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~SetupDialogs() = default;
    // A message box with OK only.
    virtual void message(const QString& title, const QString& text) = 0;
    virtual Answer askYesNoCancel(const QString& title, const QString& text) = 0;
    // The chosen folder, or an empty text when the picker is cancelled.
    virtual QString chooseFolder(const QString& title) = 0;
};

// Message boxes and the folder picker of Qt, centred on the window they are given.
class QtSetupDialogs : public SetupDialogs {
public:
    explicit QtSetupDialogs(QWidget* parent = nullptr) : m_parent(parent) { }
    void setParent(QWidget* parent) { m_parent = parent; }
    void message(const QString& title, const QString& text) override;
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    QString chooseFolder(const QString& title) override;

private:
    QWidget* m_parent;
};

// Keeps every (title, text) and answers from a script: questions get Cancel and the picker
// is cancelled when nothing was scripted.
class RecordingSetupDialogs : public SetupDialogs {
public:
    struct Entry {
        QString title;
        QString text;
    };

    void message(const QString& title, const QString& text) override;
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    QString chooseFolder(const QString& title) override;

    void answerNext(Answer answer) { m_answers.push_back(answer); }
    void chooseNext(const QString& folder) { m_folders.push_back(folder); }
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<QString> texts() const;

private:
    std::vector<Entry> m_entries;
    std::deque<Answer> m_answers;
    std::deque<QString> m_folders;
};

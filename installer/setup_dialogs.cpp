/*
 * Implements both dialog seams: QtSetupDialogs opens modal Qt boxes over whatever parent was last
 * set, and RecordingSetupDialogs logs each call as a (title, text) entry. The recording version
 * replies from queued answers and folders, first in first out.
 */
#include "setup_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

void QtSetupDialogs::message(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_parent);
    box.setAccessibleName(title);
    box.exec();
}

SetupDialogs::Answer QtSetupDialogs::askYesNoCancel(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setAccessibleName(title);
    // Any result other than Yes or No, such as closing the box, counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtSetupDialogs::chooseFolder(const QString& title)
{
    // Qt returns an empty string when the picker is cancelled, which is what the seam promises.
    return QFileDialog::getExistingDirectory(m_parent, title, QString());
}

void RecordingSetupDialogs::message(const QString& title, const QString& text)
{
    m_entries.push_back({ title, text });
}

SetupDialogs::Answer RecordingSetupDialogs::askYesNoCancel(
    const QString& title, const QString& text)
{
    // The question is logged before the script is read, so it is recorded even when no answer is
    // left and Cancel comes back.
    m_entries.push_back({ title, text });
    if (m_answers.empty())
        return Answer::Cancel;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString RecordingSetupDialogs::chooseFolder(const QString& title)
{
    // The picker is logged with an empty text, so texts() holds an empty string at its place.
    m_entries.push_back({ title, QString() });
    if (m_folders.empty())
        return QString();
    const QString folder = m_folders.front();
    m_folders.pop_front();
    return folder;
}

std::vector<QString> RecordingSetupDialogs::texts() const
{
    std::vector<QString> result;
    for (const Entry& e : m_entries)
        result.push_back(e.text);
    return result;
}

/*
 * Two Dialogs implementations without windows. RecordingDialogs logs each message, question and
 * list into m_entries and answers from queues filled beforehand, taking one answer per call in
 * order. StderrDialogs prints messages to standard error and turns down every choice except a
 * print to its configured PDF path.
 */
#include "dialogs.h"

#include <cstdio>

void RecordingDialogs::message(const QString& title, const QString& text)
{
    m_entries.push_back({ title, text, false });
}

bool RecordingDialogs::askYesNo(const QString& title, const QString& text)
{
    // The question is logged before its answer is taken, so entries keep the order in which the
    // operator would have seen them.
    m_entries.push_back({ title, text, true });
    if (m_answers.empty())
        return false;
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

std::optional<int> RecordingDialogs::chooseRow(const QString& title, const ReportTable& list)
{
    // A list choice is logged as a question with an empty text.
    m_entries.push_back({ title, QString(), true });
    if (m_choices.empty())
        return std::nullopt;
    // The scripted answer is used up even when no row matches, and an empty scripted text matches
    // no row. Example: with chooseNext("12") and first cells "10", "12", row 1 is returned.
    const QString wanted = m_choices.front();
    m_choices.pop_front();
    for (size_t row = 0; row < list.rows.size(); ++row)
        if (!wanted.isEmpty() && list.text(row, 0) == wanted)
            return int(row);
    return std::nullopt;
}

PrintTarget RecordingDialogs::choosePrintTarget(const QString& jobName)
{
    m_printRequests.push_back(jobName);
    if (m_printTargets.empty())
        return PrintTarget::cancelled();
    const QString path = m_printTargets.front();
    m_printTargets.pop_front();
    // A missing script and an empty path both give Cancelled; the job name is recorded either way.
    return path.isEmpty() ? PrintTarget::cancelled() : PrintTarget::pdf(path);
}

QString RecordingDialogs::chooseFolder(const QString&)
{
    if (m_files.empty())
        return {};
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString RecordingDialogs::chooseSaveFile(
    const QString& title, const QString& proposedName, const QString&)
{
    // The proposed name is kept for tests, and the path comes from the same queue as folder
    // choices, so chooseFileNext feeds both kinds in call order.
    m_lastProposedName = proposedName;
    return chooseFolder(title);
}

std::vector<QString> RecordingDialogs::texts() const
{
    std::vector<QString> result;
    for (const Entry& e : m_entries)
        result.push_back(e.text);
    return result;
}

QString RecordingDialogs::lastText() const
{
    return m_entries.empty() ? QString() : m_entries.back().text;
}

QString RecordingDialogs::lastTitle() const
{
    return m_entries.empty() ? QString() : m_entries.back().title;
}

void StderrDialogs::message(const QString& title, const QString& text)
{
    ++m_count;
    std::fprintf(stderr, "[%s] %s\n", title.toUtf8().constData(), text.toUtf8().constData());
}

bool StderrDialogs::askYesNo(const QString& title, const QString& text)
{
    // Questions are printed and counted like messages, then answered No.
    message(title, text);
    return false;
}

std::optional<int> StderrDialogs::chooseRow(const QString& title, const ReportTable&)
{
    message(title, QString());
    return std::nullopt;
}

PrintTarget StderrDialogs::choosePrintTarget(const QString&)
{
    // Unlike messages, the print dialog is neither printed nor counted.
    return m_pdfPath.isEmpty() ? PrintTarget::cancelled() : PrintTarget::pdf(m_pdfPath);
}

QString StderrDialogs::chooseFolder(const QString&)
{
    return {};
}

QString StderrDialogs::chooseSaveFile(const QString&, const QString&, const QString&)
{
    return {};
}

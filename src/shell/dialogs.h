#pragma once

#include "report_table.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;

// Where a print job goes, as the operator chose it.
struct PrintTarget {
    enum Kind { Cancelled, PdfFile, Device };
    Kind kind = Cancelled;
    QString pdfPath; // PdfFile: the file to write
    // Device: a printer set up by the dialog, the job already named; it may itself print to
    // a file.
    std::shared_ptr<QPagedPaintDevice> device;

    static PrintTarget cancelled() { return {}; }
    static PrintTarget pdf(const QString& path) { return { PdfFile, path, nullptr }; }
};

// The one seam through which the program talks to the operator: every message box, question,
// print dialog and file choice goes through it, so tests can read what was said and answer
// in its place.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with OK only.
    virtual void message(const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // A list to choose from (the employee picker): the row the operator clicks, none when he
    // closes it.
    virtual std::optional<int> chooseRow(const QString& title, const ReportTable& list) = 0;
    // The print dialog for a job of that name; Cancelled when the operator cancels.
    virtual PrintTarget choosePrintTarget(const QString& jobName) = 0;
    // A folder, or an empty text when cancelled.
    virtual QString chooseFolder(const QString& title) = 0;
    // A file to write, proposing a name; an empty text when cancelled.
    virtual QString chooseSaveFile(
        const QString& title, const QString& proposedName, const QString& filter)
        = 0;
};

// Keeps every (title, text) and answers from a script: unanswered questions get No, unanswered
// lists are closed, unanswered print dialogs and file choices are cancelled.
class RecordingDialogs : public Dialogs {
public:
    struct Entry {
        QString title;
        QString text;
        bool question = false;
    };

    void message(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    std::optional<int> chooseRow(const QString& title, const ReportTable& list) override;
    PrintTarget choosePrintTarget(const QString& jobName) override;
    QString chooseFolder(const QString& title) override;
    QString chooseSaveFile(
        const QString& title, const QString& proposedName, const QString& filter) override;

    void answerNext(bool yes) { m_answers.push_back(yes); }
    // The next list gets the row whose first cell is the text; closed when there is none.
    void chooseNext(const QString& firstCell) { m_choices.push_back(firstCell); }
    // The next print dialog prints to this PDF file; an empty path cancels it.
    void printToPdfNext(const QString& path) { m_printTargets.push_back(path); }
    // The next folder or save-file choice.
    void chooseFileNext(const QString& path) { m_files.push_back(path); }
    // The file name the last save-file choice proposed.
    const QString& lastProposedName() const { return m_lastProposedName; }
    // The job names of the print dialogs shown, in order.
    const std::vector<QString>& printRequests() const { return m_printRequests; }
    const std::vector<Entry>& entries() const { return m_entries; }
    // The texts only, in order; handy in assertions.
    std::vector<QString> texts() const;
    // The last entry's text, or an empty text.
    QString lastText() const;
    QString lastTitle() const;
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::deque<bool> m_answers;
    std::deque<QString> m_choices;
    std::deque<QString> m_printTargets;
    std::deque<QString> m_files;
    QString m_lastProposedName;
    std::vector<QString> m_printRequests;
};

// Headless runs (the benchmark): messages go to standard error, questions are answered No,
// prints go to the PDF file given (cancelled without one), file choices are cancelled.
class StderrDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    std::optional<int> chooseRow(const QString& title, const ReportTable& list) override;
    PrintTarget choosePrintTarget(const QString& jobName) override;
    QString chooseFolder(const QString& title) override;
    QString chooseSaveFile(
        const QString& title, const QString& proposedName, const QString& filter) override;
    int count() const { return m_count; }
    void setPdfPath(const QString& path) { m_pdfPath = path; }

private:
    int m_count = 0;
    QString m_pdfPath;
};

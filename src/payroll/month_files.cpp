/*
 * Copies payroll folders: the previous month's folder over the current month's, and the whole year
 * folder into a backup folder. Each function runs the copy first, and only then walks the folder's
 * entries to move the progress bar and show their names, ending at progressEnd. Failures are shown
 * in an error dialog and return false; success shows a confirmation.
 */
#include "month_files.h"

#include "shell/dialogs.h"
#include "shell/file_copy.h"
#include "shell/progress.h"
#include "shell/session.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The last value both functions set; it must match the range the window gives the bar.
constexpr int progressEnd = 400;

void advance(Session& session, Progress& progress, int extra)
{
    progress.setValue(progress.value() + session.randomStep(extra) + 1);
}

QString listOf(const QStringList& files)
{
    return files.join(u", "_s);
}

// Logs left beside closed stores belong to the files about to be replaced: opened with the
// copies they would be replayed into them.
void removeStoreLogs(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& log : dir.entryList({ u"*-wal"_s, u"*-shm"_s }, QDir::Files))
        QFile::remove(dir.filePath(log));
}

} // namespace

bool copyPreviousMonth(Session& session, Progress& progress)
{
    const Period& period = session.period;
    if (period.month == 1)
        return false;
    // The previous month's folder is the year text, then M and the month number padded to two
    // digits; in month 3 it is <year>/M02.
    const QString sourceFolder
        = period.yearText + u"/M"_s + QString::number(period.month - 1).rightJustified(2, u'0');
    const QString source = session.absolutePath(sourceFolder);
    // Listed from the source before the copy, in name order, only to drive the progress display.
    const QStringList entries
        = QDir(source).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Only plain files count: a missing folder, or one holding only subfolders, is refused before
    // any store is closed.
    if (QDir(source).entryList(QDir::Files).isEmpty()) {
        session.dialogs().message(u"Erreur"_s,
            u"Le dossier du mois précédent (%1) est introuvable ou vide : rien n'a "
            u"été transféré !"_s.arg(sourceFolder));
        return false;
    }

    progress.setValue(1);
    // The stores are closed before their logs are removed and their files replaced, so no open
    // store holds the files being overwritten.
    session.closeMonthStores();
    const QString destination = session.absolutePath(session.monthFolder());
    removeStoreLogs(destination);
    const CopyResult copy = copyFolder(source, destination, false);
    // Reopened whatever the copy's outcome, so the stores are in use again before any message is
    // shown.
    const bool reopened = session.reopenMonthStores();
    advance(session, progress, 10);
    for (const QString& entry : entries) {
        progress.setStatus(entry);
        advance(session, progress, 10);
    }
    progress.setValue(progressEnd);

    if (!copy.ok) {
        // An empty error text means the copy ran but some files failed; they are named in a
        // comma-separated list.
        const QString why = copy.error.isEmpty() ? listOf(copy.failed) : copy.error;
        session.dialogs().message(
            u"Erreur"_s, u"Transfert incomplet ! Fichiers non copiés : "_s + why);
        return false;
    }
    // A store that failed to reopen has already been reported.
    if (!reopened)
        return false;
    session.dialogs().message(QString(), u"Transfert terminé!"_s);
    return true;
}

bool backupYearFolder(Session& session, Progress& progress)
{
    progress.setValue(1);
    // The stores keep their latest writes in their logs until checkpointed.
    session.checkpointAll();
    const QString yearFolder = session.absolutePath(session.yearFolder());
    const QString backups = session.absolutePath(u"sauvegardes"_s);
    CopyResult copy;
    // mkpath also succeeds when sauvegardes already exists; the year folder is copied into it
    // under its own name.
    if (QDir().mkpath(backups))
        copy = copyFolder(yearFolder, backups + u'/' + session.yearFolder(), true);
    else
        copy.error = u"dossier %1 impossible à créer"_s.arg(backups);
    progress.setValue(progress.value() + 9);
    const QStringList entries
        = QDir(yearFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        progress.setStatus(u"Sauvegarde du fichier >> "_s + entry);
        advance(session, progress, 10);
    }
    // Set outright because the random steps need not land on progressEnd.
    progress.setValue(progressEnd);

    if (!copy.ok) {
        const QString why
            = copy.error.isEmpty() ? u"fichiers non copiés : "_s + listOf(copy.failed) : copy.error;
        progress.setStatus(u"Sauvegarde incomplète"_s);
        session.dialogs().message(u"Erreur"_s, u"Sauvegarde incomplète ! "_s + why);
        return false;
    }
    progress.setStatus(u"Sauvegarde terminée"_s);
    session.dialogs().message(QString(), u"Sauvegarde terminée !"_s);
    return true;
}

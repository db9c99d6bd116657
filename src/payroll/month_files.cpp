#include "month_files.h"

#include "shell/dialogs.h"
#include "shell/file_copy.h"
#include "shell/progress.h"
#include "shell/session.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int progressEnd = 400;

void advance(Session& session, Progress& progress, int extra)
{
    progress.setValue(progress.value() + session.randomStep(extra) + 1);
}

template <size_t N> QStringList fileNames(const std::array<Store*, N>& stores)
{
    QStringList names;
    for (const Store* store : stores)
        names << store->fileName();
    return names;
}

// The stores a folder must hold, those it lacks, relative to the application folder.
QStringList missingFiles(const Session& session, const QString& folder, const QStringList& names)
{
    QStringList missing;
    for (const QString& name : names)
        if (!QFileInfo(session.absolutePath(folder + u'/' + name)).isFile())
            missing << folder + u'/' + name;
    return missing;
}

// A folder made beside its final place, filled, checked, then put in place whole: whatever
// fails on the way, what was there before stays as it was.
class StagedFolder {
public:
    StagedFolder(Session& session, const QString& target, const QString& stagingName)
        : m_session(session), m_target(target),
          m_staging(QFileInfo(target).absolutePath() + u'/' + stagingName),
          m_previous(m_staging + u"-ancien"_s)
    {
        QDir(m_staging).removeRecursively();
        QDir(m_previous).removeRecursively();
        m_ready = QDir().mkpath(m_staging);
    }
    ~StagedFolder()
    {
        QDir(m_staging).removeRecursively();
        QDir(m_previous).removeRecursively();
    }
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Why the staging folder could not be made, empty when it could.
    QString error() const
    {
        return m_ready ? QString() : u"dossier %1 impossible à créer"_s.arg(relative(m_staging));
    }

    // Copies the files of a folder (and of its subfolders when given) into the staging folder,
    // database logs and hidden entries left out, telling each top-level entry to the progress.
    // Returns the failure, empty when every file was copied and every database reads whole.
    QString copyFrom(const QString& source, const std::function<void(const QString&)>& shown)
    {
        return copyTree(QDir(source), QDir(m_staging), QString(), shown);
    }

    // Puts the staging folder in the target's place; the earlier target is removed once the
    // new one is there. Returns the failure, the target unchanged.
    QString swap()
    {
        const bool hadTarget = QFileInfo::exists(m_target);
        if (hadTarget && !QDir().rename(m_target, m_previous))
            return u"%1 ne peut pas être remplacé"_s.arg(relative(m_target));
        if (!QDir().rename(m_staging, m_target)) {
            if (hadTarget)
                QDir().rename(m_previous, m_target);
            return u"%1 ne peut pas être remplacé"_s.arg(relative(m_target));
        }
        return {};
    }

    // Undoes a swap whose result could not be used.
    void restore()
    {
        QDir(m_target).removeRecursively();
        QDir().rename(m_previous, m_target);
    }

private:
    QString relative(const QString& path) const
    {
        return QDir(m_session.appDir()).relativeFilePath(path);
    }

    QString copyTree(const QDir& source, const QDir& target, const QString& prefix,
        const std::function<void(const QString&)>& shown)
    {
        const QFileInfoList entries
            = source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            if (prefix.isEmpty() && shown)
                shown(name);
            if (name.startsWith(u'.') || isDatabaseLog(name))
                continue;
            if (entry.isDir()) {
                if (!target.mkdir(name))
                    return u"%1 : dossier impossible à créer"_s.arg(prefix + name);
                const QString error = copyTree(QDir(entry.filePath()), QDir(target.filePath(name)),
                    prefix + name + u'/', shown);
                if (!error.isEmpty())
                    return error;
                continue;
            }
            const QString to = target.filePath(name);
            QString error = m_session.copyFile(entry.filePath(), to);
            if (error.isEmpty() && name.endsWith(u".db"_s))
                error = checkDatabaseFile(to);
            if (!error.isEmpty())
                return prefix + name + u" : "_s + error;
        }
        return {};
    }

    Session& m_session;
    QString m_target;
    QString m_staging;
    QString m_previous;
    bool m_ready = false;
};

} // namespace

bool copyPreviousMonth(Session& session, Progress& progress)
{
    const Period& period = session.period;
    if (period.month == 1)
        return false;
    Dialogs& dialogs = session.dialogs();
    const QString sourceFolder
        = period.yearText + u"/M"_s + QString::number(period.month - 1).rightJustified(2, u'0');
    const QString source = session.absolutePath(sourceFolder);
    if (QDir(source).entryList(QDir::Files).isEmpty()) {
        dialogs.message(u"Erreur"_s,
            u"Le dossier du mois précédent (%1) est introuvable ou vide : rien n'a "
            u"été transféré !"_s.arg(sourceFolder));
        return false;
    }
    // A month without one of its stores would mix with the current one.
    const QStringList missing
        = missingFiles(session, sourceFolder, fileNames(session.monthStores()));
    if (!missing.isEmpty()) {
        dialogs.message(u"Erreur"_s,
            u"Le mois précédent est incomplet, il y manque : %1. Rien n'a été transféré !"_s.arg(
                missing.join(u", "_s)));
        return false;
    }
    const auto month = session.monthStores();
    if (!session.storesInPlace({ month.begin(), month.end() }))
        return false;

    progress.setValue(1);
    const QString target = session.absolutePath(session.monthFolder());
    StagedFolder staged(session, target, u".M"_s + period.monthText + u"-transfert"_s);
    QString error = staged.error();
    if (error.isEmpty())
        error = staged.copyFrom(source, [&](const QString& entry) {
            progress.setStatus(entry);
            advance(session, progress, 10);
        });
    if (error.isEmpty()) {
        session.closeMonthStores();
        error = staged.swap();
        if (error.isEmpty() && !session.reopenMonthStores()) {
            // The copied month does not open: the current one comes back as it was.
            session.closeMonthStores();
            staged.restore();
            session.reopenMonthStores();
            error = u"le mois copié ne s'ouvre pas"_s;
        } else if (!error.isEmpty()) {
            session.reopenMonthStores();
        }
    }
    progress.setValue(progressEnd);
    if (!error.isEmpty()) {
        dialogs.message(u"Erreur"_s,
            u"Transfert incomplet ! %1. Le mois en cours est resté tel qu'il était."_s.arg(error));
        return false;
    }
    dialogs.message(QString(), u"Transfert terminé!"_s);
    return true;
}

bool backupYearFolder(Session& session, Progress& progress)
{
    Dialogs& dialogs = session.dialogs();
    const auto fail = [&](const QString& why) {
        progress.setValue(progressEnd);
        progress.setStatus(u"Sauvegarde incomplète"_s);
        dialogs.message(u"Erreur"_s,
            u"Sauvegarde incomplète ! %1. La sauvegarde précédente est conservée."_s.arg(why));
        return false;
    };
    progress.setValue(1);
    const auto shared = session.sharedStores();
    const auto month = session.monthStores();
    std::vector<Store*> stores(shared.begin(), shared.end());
    stores.insert(stores.end(), month.begin(), month.end());
    if (!session.storesInPlace(stores))
        return false;

    // Every store of the year's shared folder and of each month present.
    const QString year = session.yearFolder();
    QStringList missing = missingFiles(session, session.sharedFolder(), fileNames(shared));
    const QStringList months
        = QDir(session.absolutePath(year)).entryList({ u"M??"_s }, QDir::Dirs, QDir::Name);
    for (const QString& m : months)
        missing << missingFiles(session, year + u'/' + m, fileNames(month));
    if (!missing.isEmpty())
        return fail(u"fichiers manquants : "_s + missing.join(u", "_s));

    const QString backups = session.absolutePath(u"sauvegardes"_s);
    if (!QDir().mkpath(backups))
        return fail(u"dossier %1 impossible à créer"_s.arg(u"sauvegardes"_s));
    StagedFolder staged(session, backups + u'/' + year, u"."_s + year + u"-en-cours"_s);
    QString error = staged.error();
    if (error.isEmpty())
        error = staged.copyFrom(session.absolutePath(year), [&](const QString& entry) {
            progress.setStatus(u"Sauvegarde du fichier >> "_s + entry);
            advance(session, progress, 10);
        });
    if (error.isEmpty())
        error = staged.swap();
    if (!error.isEmpty())
        return fail(error);
    progress.setValue(progressEnd);
    progress.setStatus(u"Sauvegarde terminée"_s);
    dialogs.message(QString(), u"Sauvegarde terminée !"_s);
    return true;
}

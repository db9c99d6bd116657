#include "period.h"

#include "dialogs.h"
#include "file_copy.h"
#include "period_table.h"
#include "text.h"
#include "vocabulary.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString monthFolderName(const QString& year, int month)
{
    return year + u"/M"_s + QString::number(month).rightJustified(2, u'0');
}

// The first use of an installation: copy the delivered empty year into the folders the
// period needs, never over a folder that already exists.
void provisionFromTemplate(Session& session, const Period& period)
{
    const QString base = session.absolutePath(QString::fromUtf16(kTemplateFolder));
    QDir().mkpath(session.absolutePath(period.yearText));
    const QString shared = session.absolutePath(session.sharedFolder());
    if (!QFileInfo(shared).isDir())
        copyFolder(base + u"/dataP"_s, shared, false);
    const QString month = session.absolutePath(session.monthFolder());
    if (!QFileInfo(month).isDir())
        copyFolder(base + u"/mois"_s, month, true);
}

// The month before a period: January follows the previous year's December.
std::pair<int, int> previousMonth(const Period& period)
{
    return period.month == 1 ? std::pair(12, period.year - 1)
                             : std::pair(period.month - 1, period.year);
}

// Makes the period's month folder as a copy of the month before it. On failure the
// operator is told which month is missing and which folder was looked for.
bool makeMonthFolder(Session& session, const Period& period)
{
    const auto [month, year] = previousMonth(period);
    const QString source = monthFolderName(QString::number(year), month);
    const QString target = session.monthFolder();
    const CopyResult copy
        = copyFolder(session.absolutePath(source), session.absolutePath(target), true);
    if (copy.ok)
        return true;
    QString reason;
    if (!QFileInfo(session.absolutePath(source)).isDir()) {
        reason = u"Mois précédent introuvable : %1 %2 (dossier %3).\nOuvrez d'abord ce mois, "
                 u"ou choisissez un autre mois."_s.arg(
                     monthNames().value(month - 1), QString::number(year), source);
    } else if (!copy.error.isEmpty()) {
        reason = u"Le dossier %1 n'a pas pu être créé."_s.arg(target);
    } else {
        reason = u"Fichiers de %1 non copiés dans %2 : %3."_s.arg(
            source, target, copy.failed.join(u", "_s));
    }
    // A half-made month would open next time as if it were complete.
    QDir(session.absolutePath(target)).removeRecursively();
    session.dialogs().message(u"Erreur de transfert"_s,
        u"La paye du mois de "_s + period.monthName + u" n'a pas pu être générée !\n"_s + reason);
    return false;
}

} // namespace

bool openReferenceStore(Session& session)
{
    if (session.openReference())
        return true;
    session.dialogs().message(u"Erreur"_s,
        u"Ouverture fichier de référence >> fref.db impossible !"_s + session.fref.errorText());
    return false;
}

PeriodEntry periodPrefill(Session& session)
{
    PeriodEntry entry;
    if (const auto latest = latestPeriod(session.fref)) {
        entry.monthName = monthNames().value(int(integerValue(latest->month)) - 1);
        entry.year = latest->year;
        entry.days = latest->days;
        entry.hours = latest->hours;
    } else {
        const QDate today = session.today();
        entry.monthName = monthNames().value(today.month() - 1);
        entry.year = QString::number(today.year());
        entry.days = u"22"_s;
        entry.hours = u"190"_s;
    }
    return entry;
}

std::optional<Period> validatePeriodEntry(const PeriodEntry& entry, QDate today, Dialogs& dialogs)
{
    auto refuse = [&](const QString& text) {
        dialogs.message(u"Erreur"_s, text);
        return std::nullopt;
    };
    const qsizetype month = monthNames().indexOf(entry.monthName);
    if (month < 0)
        return refuse(u"Mois incorrect ! "_s);
    if (!IsNumericText(entry.year))
        return refuse(u"Année incorrecte ! "_s);
    const qint64 year = integerValue(entry.year);
    if (year < 2023 || year > today.year())
        return refuse(u"Année incorrecte ! "_s);
    if (!IsNumericText(entry.days))
        return refuse(u"Le nombre de jours ouvrables est incorrect ! "_s);
    const qint64 days = integerValue(entry.days);
    if (days < 1 || days > 30)
        return refuse(u"Le nombre de jours ouvrables semble incorrect ! "_s);
    if (!IsNumericText(entry.hours))
        return refuse(u"Le nombre d'heures ouvrables est incorrect ! "_s);
    const qint64 hours = integerValue(entry.hours);
    if (hours < 1 || hours > 193)
        return refuse(u"Le nombre d'heures ouvrables semble incorrect ! "_s);
    return Period::make(int(month) + 1, int(year), int(days), int(hours));
}

qint64 periodDateValue(int month, int year)
{
    return QDateTime(QDate(year, month, 1), QTime(0, 0)).toSecsSinceEpoch();
}

void ProvisionNewYear(Session& session, const Period& period)
{
    const QString previous = QString::number(period.year - 1);
    QDir().mkdir(session.absolutePath(period.yearText));
    copyFolder(session.absolutePath(previous + u"/dataP"_s),
        session.absolutePath(period.yearText + u"/dataP"_s), false);
    const QString january = monthFolderName(period.yearText, 1);
    copyFolder(
        session.absolutePath(monthFolderName(previous, 12)), session.absolutePath(january), false);
    // A calendar row without its folder would be offered next time as a month that exists.
    if (QFileInfo(session.absolutePath(january)).isDir())
        insertNewYearPeriod(session.fref, period.yearText, period.workingDays, period.workingHours,
            periodDateValue(1, period.year));
}

bool recordPeriod(Session& session, const Period& period)
{
    session.period = period;
    if (!hasAnyPeriod(session.fref))
        provisionFromTemplate(session, period);
    else if (!hasPeriodInYear(session.fref, period.yearText))
        ProvisionNewYear(session, period);

    // The period is recorded only once its folder exists, so a month that could not be made
    // leaves no trace in the calendar.
    if (!QFileInfo(session.absolutePath(session.monthFolder())).isDir()
        && !makeMonthFolder(session, period))
        return false;
    writePeriod(session.fref, period.month, period.yearText, period.workingDays,
        period.workingHours, periodDateValue(period.month, period.year));
    return true;
}

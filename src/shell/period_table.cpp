/*
 * Reads and writes Fref, the table of opened payroll periods, through parameterised queries on a
 * Store. Month, year, days and hours go in as texts. Rows read with SELECT * are taken apart by
 * position through Column, so that enum must match the table's column order.
 */
#include "period_table.h"

#include "store.h"
#include "text.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMaxYear = u"SELECT max(annee) FROM Fref"_s;
const QString kMaxMonth = u"SELECT max(mois) FROM Fref where annee=?"_s;
const QString kPeriodRow = u"SELECT * from Fref where annee=? and mois=?"_s;
const QString kYearRows = u"SELECT * FROM Fref where annee=?"_s;
const QString kAnyRow = u"SELECT * FROM Fref"_s;
const QString kMonthRow = u"SELECT * FROM Fref where mois=? and annee=?"_s;
const QString kUpdateDays = u"Update fref set jo=?,hn=? where mois=? and annee=?"_s;
const QString kInsertPeriod = u"INSERT INTO Fref (mois,annee,jo,hn,datenum) values (?,?,?,?,?)"_s;

// The physical order of Fref.
enum Column { Mois, Annee, Jo, Hn };

} // namespace

std::optional<PeriodRow> latestPeriod(Store& fref)
{
    // When no positive year is found, the month stays 0, and the lookup below returns a row only
    // if one is stored under that pair; otherwise the result is none.
    const qint64 year = integerValue(queryText(fref, kMaxYear));
    qint64 month = 0;
    if (year > 0)
        month = integerValue(queryText(fref, kMaxMonth, { QString::number(year) }));
    QStringList row;
    // With a largest year of 2024 whose largest month is 3, this fetches the row for 2024 and 3.
    if (!queryFirstRow(fref, kPeriodRow, { QString::number(year), QString::number(month) }, &row))
        return std::nullopt;
    return PeriodRow { row.value(Mois), row.value(Annee), row.value(Jo), row.value(Hn) };
}

bool hasAnyPeriod(Store& fref)
{
    return queryHasRow(fref, kAnyRow);
}

bool hasPeriodInYear(Store& fref, const QString& year)
{
    return queryHasRow(fref, kYearRows, { year });
}

bool writePeriod(Store& fref, int month, const QString& year, int days, int hours, qint64 date)
{
    const QString m = QString::number(month);
    const QString d = QString::number(days);
    const QString h = QString::number(hours);
    // An existing row only gets new days and hours, and keeps its datenum; a new row is inserted
    // with the date.
    if (queryHasRow(fref, kMonthRow, { m, year }))
        return CheckDataBaseUpdate(fref, kUpdateDays, { d, h, m, year });
    return CheckDataBaseUpdate(fref, kInsertPeriod, { m, year, d, h, QString::number(date) });
}

bool insertNewYearPeriod(Store& fref, const QString& year, int days, int hours, qint64 date)
{
    // Inserts without checking first. ProvisionNewYear calls it only for a year that recordPeriod
    // found without any row.
    return CheckDataBaseUpdate(fref, kInsertPeriod,
        { u"01"_s, year, QString::number(days), QString::number(hours), QString::number(date) });
}

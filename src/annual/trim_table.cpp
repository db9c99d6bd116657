/*
 * Reads and writes the DAS totals row of Ftrim. Reading takes the first row the select returns.
 * Writing runs in a transaction: it updates every row whose trav is not negative, or inserts one
 * when no such row exists, and then commits.
 */
#include "trim_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectTrim = u"select * from ftrim"_s;
const QString kSelectDeclared = u"select * from ftrim where trav>=0"_s;
const QString kUpdateTrim
    = u"update ftrim set trim1=?,trim2=?,trim3=?,trim4=?,tot=?,trav=? where trav>=0"_s;
const QString kInsertTrim
    = u"insert into ftrim (trim1,trim2,trim3,trim4,tot,trav) values(?,?,?,?,?,?)"_s;

// The physical order of Ftrim.
enum Column { Trim1, Trim2, Trim3, Trim4, Tot, Trav };

} // namespace

std::optional<DasTotals> readDasTotals(Store& ftrim)
{
    QStringList row;
    // A false result from queryFirstRow gives no totals.
    if (!queryFirstRow(ftrim, kSelectTrim, {}, &row))
        return std::nullopt;
    // A missing column gives an empty text through QStringList::value.
    return DasTotals { { row.value(Trim1), row.value(Trim2), row.value(Trim3), row.value(Trim4) },
        row.value(Tot), row.value(Trav) };
}

bool writeDasTotals(Store& ftrim, const DasTotals& t)
{
    // The values follow the placeholder order of both statements: quarters, total, then workers
    // last.
    const QStringList values
        = { t.quarters[0], t.quarters[1], t.quarters[2], t.quarters[3], t.total, t.workers };
    Transaction transaction(ftrim);
    const bool written = queryHasRow(ftrim, kSelectDeclared)
        ? CheckDataBaseUpdate(ftrim, kUpdateTrim, values)
        : CheckDataBaseUpdate(ftrim, kInsertTrim, values);
    return written && transaction.commit();
}

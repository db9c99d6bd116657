/*
 * Reads the Firg scale with two parameterised queries; each returns false when the query fails and
 * otherwise fills an optional that stays empty when no row matches.
 */
#include "irg_scale.h"

#include "shell/store.h"
#include "shell/text.h"

using namespace Qt::StringLiterals;

namespace {

// Sorting by Imp descending with LIMIT 1 gives the row with the largest key, or no row when the
// table is empty.
const QString kScaleTop = u"SELECT * FROM Firg ORDER BY Imp DESC LIMIT 1"_s;
const QString kScaleRow = u"SELECT * FROM Firg WHERE Imp=?"_s;

// The physical order of Firg.
enum Column { Imp, Irg };

} // namespace

bool readScaleTop(Store& irg, std::optional<ScaleEntry>* top)
{
    Rows rows;
    if (!CheckDatabaseQuery(irg, kScaleTop, {}, &rows))
        return false;
    *top = rows.empty() ? std::nullopt
                        : std::optional(ScaleEntry { integerValue(rows.front().value(Imp)),
                            integerValue(rows.front().value(Irg)) });
    return true;
}

bool readScaleTax(Store& irg, qint64 key, std::optional<QString>* tax)
{
    Rows rows;
    if (!CheckDatabaseQuery(irg, kScaleRow, { QString::number(key) }, &rows))
        return false;
    *tax = rows.empty() ? std::nullopt : std::optional(rows.back().value(Irg));
    return true;
}

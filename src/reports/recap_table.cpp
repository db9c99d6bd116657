/*
 * Wraps the SQL of Frecap: clearing, inserting, dropping rows whose totals cancel out, and reading
 * every row in code order. Updates go through CheckDataBaseUpdate and the read goes through
 * forEachRow.
 */
#include "recap_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kClearRecap = u"Delete from frecap"_s;
// The values are bound in the column order of this statement, code first.
const QString kInsertRecap
    = u"insert into frecap(CodeRub,LibRub,Gi,Gni,Ri,Rni) values(?,?,?,?,?,?)"_s;
// An empty text counts as 0 in the expression.
const QString kDropUnused = u"delete from frecap where (gi+gni-ri-rni=0)"_s;
// SELECT * is read by position, so Column must follow the table's physical column order.
const QString kRecapRows = u"SELECT * FROM Frecap order by coderub"_s;

// The physical order of Frecap.
enum Column { CodeRub, LibRub, Gi, Gni, Ri, Rni };

} // namespace

bool clearRecap(Store& recap)
{
    return CheckDataBaseUpdate(recap, kClearRecap);
}

bool insertRecapRow(Store& recap, const RecapRow& r)
{
    return CheckDataBaseUpdate(
        recap, kInsertRecap, { QString::number(r.code), r.label, r.gi, r.gni, r.ri, r.rni });
}

bool dropUnusedRecapRows(Store& recap)
{
    return CheckDataBaseUpdate(recap, kDropUnused);
}

std::vector<RecapRow> readRecapRows(Store& recap)
{
    std::vector<RecapRow> rows;
    forEachRow(recap, kRecapRows, {}, [&rows](const RowReader& r) {
        // The code is read as an integer, and the four totals are kept as texts.
        rows.push_back({ int(r.integer(CodeRub)), r.text(LibRub), r.text(Gi), r.text(Gni),
            r.text(Ri), r.text(Rni) });
    });
    return rows;
}

/*
 * Reads and writes Fdas rows: clearing, one insert per row and a read of all rows in matricule
 * order, each holding five identity fields and twelve monthly amounts as text.
 */
#include "das_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kClearDas = u"Delete from fdas"_s;
const QString kDasRows = u"SELECT * FROM Fdas order by mat"_s;
const QString kInsertDas
    = u"Insert into fdas (Numss,DateNais,Mat,DateEnt,DateSor,mnt01,mnt02,mnt03,mnt04,mnt05,"
      "mnt06,mnt07,mnt08,mnt09,mnt10,mnt11,mnt12) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_s;
// The physical order of Fdas.
enum Column { Numss, DateNais, Mat, DateEnt, DateSor, FirstMonth };

} // namespace

bool clearDas(Store& fdas)
{
    return CheckDataBaseUpdate(fdas, kClearDas);
}

std::vector<DasRow> readDasRows(Store& fdas)
{
    std::vector<DasRow> rows;
    // No bound values; rows arrive ordered by matricule.
    forEachRow(fdas, kDasRows, {}, [&rows](const RowReader& r) {
        DasRow row { r.text(Numss), r.text(DateNais), r.text(Mat), r.text(DateEnt), r.text(DateSor),
            {} };
        for (int m = 0; m < 12; ++m)
            row.months[size_t(m)] = r.text(FirstMonth + m);
        rows.push_back(std::move(row));
    });
    return rows;
}

bool insertDasRow(Store& fdas, const DasRow& row)
{
    // Five identity values and twelve months make the 17 values for the 17 placeholders.
    QStringList values = { row.numss, row.dateNais, row.mat, row.dateEnt, row.dateSor };
    for (const QString& amount : row.months)
        values << amount;
    return CheckDataBaseUpdate(fdas, kInsertDas, values);
}

/*
 * Reads and writes the rows of the Fparms table through parameterised SQL, mapping each row to a
 * Parameter of five texts. A write first asks whether a row of that number exists, then updates it
 * or inserts a new one. A delete removes rows by number.
 */
#include "parameter_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectParameters = u"SELECT * FROM fparms order by no"_s;
const QString kSelectParameter = u"SELECT * FROM fparms Where no=?"_s;
const QString kUpdateParameter
    = u"update fparms set no=?,nomparam=?,taux=?,Apmois=?,Apannee=? Where no=?"_s;
const QString kInsertParameter
    = u"insert into fparms (No,nomparam,taux,ApMois,ApAnnee)values (?,?,?,?,?)"_s;
const QString kDeleteParameter = u"delete from fparms Where no=?"_s;

// The physical order of Fparms.
enum Column { No, NomParam, Taux, ApMois, ApAnnee };

} // namespace

std::vector<Parameter> allParameters(Store& fparms)
{
    Rows rows;
    CheckDatabaseQuery(fparms, kSelectParameters, {}, &rows);
    std::vector<Parameter> parameters;
    parameters.reserve(rows.size());
    // SELECT * is read by position, so Column must follow the table's physical column order. A
    // short row gives empty texts through QStringList::value.
    for (const QStringList& r : rows)
        parameters.push_back(
            { r.value(No), r.value(NomParam), r.value(Taux), r.value(ApMois), r.value(ApAnnee) });
    return parameters;
}

bool writeParameter(Store& fparms, const Parameter& p)
{
    const QStringList values = { p.number, p.name, p.rate, p.monthly, p.annual };
    if (queryHasRow(fparms, kSelectParameter, { p.number }))
        return CheckDataBaseUpdate(fparms, kUpdateParameter, values + QStringList { p.number });
    return CheckDataBaseUpdate(fparms, kInsertParameter, values);
}

bool deleteParameterRow(Store& fparms, const QString& number)
{
    return CheckDataBaseUpdate(fparms, kDeleteParameter, { number });
}

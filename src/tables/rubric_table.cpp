/*
 * Reads and writes Frub rows with positional SQL, turning each row into a Rubric. RubricCatalog
 * holds one full read in code order, with a hash from code to vector position for lookups. The
 * single-row lookups, the write and the delete go to the store on every call.
 */
#include "rubric_table.h"

#include "shell/store.h"
#include "shell/text.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectRubric = u"SELECT * FROM Frub WHERE CodeRub=?"_s;
const QString kSelectRubricByLabel = u"SELECT * FROM Frub where librub=?"_s;
const QString kSelectAllRubrics = u"SELECT * FROM Frub order by coderub"_s;
const QString kUpdateRubric
    = u"Update frub set LibRub=?,AR=?,formule=?,Imp=?,mntfixe=?,basess=?,baseirg=?,tauxfixe=? "
      "WHERE CodeRub=?"_s;
const QString kDeleteRubric = u"DELETE FROM Frub WHERE CodeRub=?"_s;
const QString kInsertRubric
    = u"INSERT INTO Frub(CodeRub,LibRub,AR,Formule,Imp,MntFixe,BaseSS,BaseIrg,TauxFixe) "
      "VALUES (?,?,?,?,?,?,?,?,?)"_s;

// The physical order of Frub.
enum Column { CodeRub, LibRub, AR, Formule, Imp, MntFixe, BaseSS, BaseIrg, TauxFixe };

// QStringList::value() gives an empty text for a missing position, so a row shorter than the enum
// yields empty fields rather than an out-of-range access. The field order follows the SELECT *
// column order given by Column.
Rubric fromRow(const QStringList& r)
{
    return Rubric { int(integerValue(r.value(CodeRub))), r.value(LibRub), r.value(AR),
        r.value(Formule), r.value(Imp), r.value(MntFixe), r.value(BaseSS), r.value(BaseIrg),
        r.value(TauxFixe) };
}

std::optional<Rubric> first(Store& frub, const QString& sql, const QString& key)
{
    QStringList row;
    // Only the first matching row is used; the key is the query's sole bound value.
    if (!queryFirstRow(frub, sql, { key }, &row))
        return std::nullopt;
    return fromRow(row);
}

} // namespace

int Rubric::formulaNumber() const
{
    return int(integerValue(formula));
}

QString unknownRubricLabel(int code)
{
    return u"rubrique inconnue code="_s + QString::number(code);
}

bool RubricCatalog::load(Store& frub)
{
    // Both containers are emptied first, so a reload replaces the catalog instead of adding to it.
    m_rubrics.clear();
    m_index.clear();
    Rows rows;
    const bool ok = CheckDatabaseQuery(frub, kSelectAllRubrics, {}, &rows);
    m_rubrics.reserve(rows.size());
    for (const QStringList& row : rows) {
        m_rubrics.push_back(fromRow(row));
        // The index stores the position just pushed. With a duplicate code, QHash::insert replaces
        // the earlier entry, so find() returns the last row of that code.
        m_index.insert(m_rubrics.back().code, qsizetype(m_rubrics.size() - 1));
    }
    return ok;
}

RubricCatalog RubricCatalog::read(Store& frub)
{
    RubricCatalog catalog;
    // The result of load is dropped, so a failed read shows up to the caller only as a catalog
    // that may be short or empty.
    catalog.load(frub);
    return catalog;
}

const Rubric* RubricCatalog::find(int code) const
{
    const auto it = m_index.constFind(code);
    // The pointer is into m_rubrics and is valid only until the next load of this catalog.
    return it == m_index.cend() ? nullptr : &m_rubrics[size_t(*it)];
}

QString RubricCatalog::label(int code) const
{
    const Rubric* rubric = find(code);
    return rubric ? rubric->label : unknownRubricLabel(code);
}

std::optional<Rubric> findRubric(Store& frub, const QString& code)
{
    return first(frub, kSelectRubric, code);
}

std::optional<Rubric> findRubricByLabel(Store& frub, const QString& label)
{
    return first(frub, kSelectRubricByLabel, label);
}

bool writeRubric(Store& frub, const Rubric& r)
{
    // The code is turned back into text for both the existence check and the write, e.g. 133
    // becomes "133". The update binds it last, after the eight other columns, and the insert binds
    // it first, matching each statement's placeholders.
    const QString code = QString::number(r.code);
    if (queryHasRow(frub, kSelectRubric, { code }))
        return CheckDataBaseUpdate(frub, kUpdateRubric,
            { r.label, r.ar, r.formula, r.imp, r.fixedAmount, r.baseSS, r.baseIrg, r.fixedRate,
                code });
    return CheckDataBaseUpdate(frub, kInsertRubric,
        { code, r.label, r.ar, r.formula, r.imp, r.fixedAmount, r.baseSS, r.baseIrg, r.fixedRate });
}

bool deleteRubricRow(Store& frub, int code)
{
    return CheckDataBaseUpdate(frub, kDeleteRubric, { QString::number(code) });
}

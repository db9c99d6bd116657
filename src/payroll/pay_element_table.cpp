/*
 * Maps the Fpaye table, one row per employee (Mat) and rubric (CodeRub), onto PayElement values
 * through parameterised queries whose failures the store helpers report. Columns are read by
 * position through the Column enum, so the SELECT * queries depend on the table's physical column
 * order. PayElementStream reads the whole table once, sorted by Mat then CodeRub, and hands out
 * one employee's rows per call; rows it has passed are not revisited.
 */
#include "pay_element_table.h"

#include "shell/store.h"
#include "shell/text.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectElement = u"SELECT * FROM Fpaye WHERE mat=? and codeRub=?"_s;
const QString kSelectElements = u"SELECT * FROM Fpaye WHERE mat=? order by coderub"_s;
// The key columns are set to the same values as the WHERE clause, so the row keeps its key.
const QString kUpdateElement = u"Update fpaye set mat=?,coderub=?,basenbre=?,taux=?,mnt=?,"
                               u"librap=? WHERE mat=? And codeRub=?"_s;
const QString kInsertElement
    = u"Insert into fpaye (Mat,CodeRub,BaseNbre,Taux,Mnt,LibRap) values (?,?,?,?,?,?)"_s;
const QString kDeleteElement = u"delete from fpaye WHERE mat=? and codeRub=?"_s;
const QString kDeleteElements = u"Delete from fpaye WHERE Mat=?"_s;
const QString kAllElements = u"SELECT * FROM Fpaye ORDER BY Mat, CodeRub"_s;
// GROUP BY gives each matricule once, however many rows it has for the rubric.
const QString kRubricOwners = u"SELECT Mat FROM Fpaye WHERE CodeRub=? GROUP BY Mat"_s;

// The physical order of Fpaye.
enum Column { Mat, CodeRub, BaseNbre, Taux, Mnt, LibRap };

} // namespace

bool readPayElements(Store& paye, const QString& mat, std::vector<PayElement>* elements)
{
    // Read column by column: the calculation reads every employee's elements.
    return forEachRow(paye, kSelectElements, { mat }, [elements, &mat](const RowReader& r) {
        elements->push_back({ mat, int(r.integer(CodeRub)), r.text(BaseNbre), r.text(Taux),
            r.text(Mnt), r.text(LibRap) });
    });
}

PayElementStream::PayElementStream(Store& paye) : m_cursor(paye, kAllElements)
{
    // m_onRow tells whether the cursor stands on a row; it starts false when there is no first
    // row.
    m_onRow = m_cursor.next();
}

bool PayElementStream::elementsOf(
    const QString& mat, const QSet<QString>& employees, std::vector<PayElement>* elements)
{
    elements->clear();
    const QByteArray wanted = mat.toUtf8();
    const RowReader& r = m_cursor.row();
    // The skip passes rows of matricules outside employees but stops at any listed employee's row,
    // so an earlier employee who was not yet asked for would leave mat with no elements.
    while (m_onRow && !r.textIs(Mat, wanted) && !employees.contains(r.text(Mat)))
        m_onRow = m_cursor.next();
    while (m_onRow && r.textIs(Mat, wanted)) {
        elements->push_back({ mat, int(r.integer(CodeRub)), r.text(BaseNbre), r.text(Taux),
            r.text(Mnt), r.text(LibRap) });
        m_onRow = m_cursor.next();
    }
    // Running out of rows is not a failure; only a cursor error makes this false.
    return !m_cursor.failed();
}

std::vector<PayElement> payElementsOf(Store& paye, const QString& mat)
{
    std::vector<PayElement> elements;
    // The result of the read is dropped, so a failed read gives the rows read before it, if any.
    readPayElements(paye, mat, &elements);
    return elements;
}

std::optional<bool> hasPayElement(Store& paye, const QString& mat, int code)
{
    Rows rows;
    if (!CheckDatabaseQuery(paye, kSelectElement, { mat, QString::number(code) }, &rows))
        return std::nullopt;
    return !rows.empty();
}

bool writePayElement(Store& paye, const PayElement& e, bool exists)
{
    const QString code = QString::number(e.code);
    if (exists)
        return CheckDataBaseUpdate(paye, kUpdateElement,
            { e.mat, code, e.base, e.rate, e.amount, e.complement, e.mat, code });
    return CheckDataBaseUpdate(
        paye, kInsertElement, { e.mat, code, e.base, e.rate, e.amount, e.complement });
}

bool deletePayElementRow(Store& paye, const QString& mat, int code)
{
    return CheckDataBaseUpdate(paye, kDeleteElement, { mat, QString::number(code) });
}

bool deletePayElementsOf(Store& paye, const QString& mat)
{
    return CheckDataBaseUpdate(paye, kDeleteElements, { mat });
}

bool readElementOwners(Store& paye, int code, QStringList* owners)
{
    Rows rows;
    if (!CheckDatabaseQuery(paye, kRubricOwners, { QString::number(code) }, &rows))
        return false;
    // Only Mat is selected, so it is column 0; owners is appended to, not cleared.
    for (const QStringList& row : rows)
        owners->append(row.value(0));
    return true;
}

/*
 * Reads and writes the Fbul table of payslip lines through parameterised SQL and sums its amounts.
 * Row readers map columns by the Column enum, which relies on SELECT * returning Fbul's physical
 * column order. payslipLinesOf and linesOfRubric collect lines into vectors, while
 * forEachPayslipLine hands them to a callback one at a time. The calculation side reads rowid keys
 * and then rewrites or inserts lines with them. SQL sums are assembled from expression and
 * whereClause with every amount cast to an integer, and sumOfLines repeats the same arithmetic in
 * C++ for lines already in memory.
 */
#include "payslip_lines.h"

#include "shell/checked_math.h"
#include "shell/store.h"
#include "shell/text.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Ordered by code so payslip rows come out in rubric order; the LIMIT 1 query that follows is
// enough for an existence check.
const QString kSelectLines = u"SELECT * FROM Fbul WHERE mat=? order by coderub"_s;
const QString kSelectFirstLine = u"SELECT * FROM Fbul WHERE mat=? LIMIT 1"_s;
const QString kAllLines = u"SELECT * FROM Fbul order by coderub"_s;
const QString kLinesOfRubric = u"SELECT * FROM Fbul WHERE coderub=? order by mat"_s;
const QString kAllLineKeys = u"SELECT rowid, CodeRub, Mat FROM Fbul ORDER BY rowid"_s;
const QString kLineOwners = u"SELECT Mat FROM Fbul GROUP BY Mat"_s;
const QString kRubricOwners = u"SELECT Mat FROM Fbul WHERE CodeRub=? GROUP BY Mat"_s;
const QString kDeleteLines = u"DELETE FROM Fbul WHERE Mat=?"_s;
const QString kLineKeys = u"SELECT rowid, CodeRub FROM Fbul WHERE Mat=? ORDER BY rowid"_s;
// Nine values, then the rowid last, matching the array built in rewritePayslipLine.
const QString kRewriteLine = u"UPDATE Fbul SET BaseNbre=?,Taux=?,Gi=?,Gni=?,Ri=?,Rni=?,LibRap=?,"
                             "incss=?,incirg=? WHERE rowid=?"_s;
const QString kInsertLine
    = u"INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni,LibRap,incss,incirg) "
      "VALUES (?,?,?,?,?,?,?,?,?,?,?)"_s;

// The physical order of Fbul.
enum Column { Mat, CodeRub, BaseNbre, Taux, Gi, Gni, Ri, Rni, LibRap, Incss, Incirg };

// An amount column as an integer: SUM over texts would otherwise turn real at the first
// empty text.
QString integer(const char* column)
{
    // For example, integer("gi") gives CAST(gi AS INTEGER).
    return u"CAST(%1 AS INTEGER)"_s.arg(QLatin1StringView(column));
}

QString expression(LineAmount amount)
{
    switch (amount) {
    case LineAmount::Base:
        return integer("BaseNbre");
    case LineAmount::Gi:
        return integer("gi");
    case LineAmount::Gni:
        return integer("gni");
    case LineAmount::Ri:
        return integer("ri");
    case LineAmount::Rni:
        return integer("rni");
    case LineAmount::Gains:
        return integer("gi") + u'+' + integer("gni");
    case LineAmount::Deductions:
        return integer("ri") + u'+' + integer("rni");
    case LineAmount::Net:
        // Expands to CAST(gi AS INTEGER)+CAST(gni AS INTEGER)-CAST(ri AS INTEGER)-CAST(rni AS
        // INTEGER), which is evaluated per row before SUM.
        return integer("gi") + u'+' + integer("gni") + u'-' + integer("ri") + u'-' + integer("rni");
    }
    return {};
}

PayslipLine fromRow(const QStringList& r)
{
    // QStringList::value gives an empty string for a missing index, so a short row yields empty
    // fields rather than an out-of-range access.
    return PayslipLine { r.value(Mat), int(integerValue(r.value(CodeRub))), r.value(BaseNbre),
        r.value(Taux), r.value(Gi), r.value(Gni), r.value(Ri), r.value(Rni), r.value(LibRap),
        r.value(Incss), r.value(Incirg) };
}

bool read(Store& bul, const QString& sql, const QString& key, std::vector<PayslipLine>* lines)
{
    Rows rows;
    // Lines are appended after whatever the vector already holds, whether or not the query
    // succeeded; only the return value reports ok.
    const bool ok = CheckDatabaseQuery(bul, sql, { key }, &rows);
    lines->reserve(lines->size() + rows.size());
    for (const QStringList& row : rows)
        lines->push_back(fromRow(row));
    return ok;
}

// " WHERE ..." of a filter, its values in params.
QString whereClause(const LineFilter& filter, QStringList* params)
{
    QStringList conditions;
    if (filter.mat) {
        conditions << u"mat=?"_s;
        *params << *filter.mat;
    }
    if (filter.code) {
        conditions << u"coderub=?"_s;
        *params << QString::number(*filter.code);
    }
    if (filter.codeBelow) {
        conditions << u"coderub<?"_s;
        *params << QString::number(*filter.codeBelow);
    }
    // For example, mat "12" and code 300 give " WHERE mat=? and coderub=?" with params
    // {"12","300"}; an empty filter gives no clause, so the sum covers all of Fbul.
    return conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" and "_s);
}

} // namespace

PayslipLine::Shown PayslipLine::shown() const
{
    Shown result;
    // Every positive amount overwrites result, so the last positive one in gi, gni, ri, rni order
    // wins: gi 5000 and ri 1200 give gain "0" and deduction "1200".
    for (const QString* gain : { &gi, &gni })
        if (integerValue(*gain) > 0)
            result = { *gain, u"0"_s };
    for (const QString* deduction : { &ri, &rni })
        if (integerValue(*deduction) > 0)
            result = { u"0"_s, *deduction };
    return result;
}

QString PayslipLine::shownAmount() const
{
    const Shown s = shown();
    // The deduction is tested first because shown() leaves the unused side at "0".
    return integerValue(s.deduction) > 0 ? s.deduction : s.gain;
}

std::vector<PayslipLine> payslipLinesOf(Store& bul, const QString& mat)
{
    std::vector<PayslipLine> lines;
    read(bul, kSelectLines, mat, &lines);
    return lines;
}

bool hasPayslipLines(Store& bul, const QString& mat)
{
    return queryHasRow(bul, kSelectFirstLine, { mat });
}

bool forEachPayslipLine(Store& bul, const std::function<void(const PayslipLine&)>& each)
{
    // One line object is reused for every row, so the reference each receives is valid only during
    // that call.
    PayslipLine line;
    return forEachRow(bul, kAllLines, {}, [&](const RowReader& r) {
        line = PayslipLine { r.text(Mat), int(r.integer(CodeRub)), r.text(BaseNbre), r.text(Taux),
            r.text(Gi), r.text(Gni), r.text(Ri), r.text(Rni), r.text(LibRap), r.text(Incss),
            r.text(Incirg) };
        each(line);
    });
}

std::vector<PayslipLine> linesOfRubric(Store& bul, int code)
{
    std::vector<PayslipLine> lines;
    read(bul, kLinesOfRubric, QString::number(code), &lines);
    return lines;
}

bool readLineOwners(Store& bul, QStringList* owners, std::optional<int> code)
{
    Rows rows;
    // GROUP BY Mat lists each matricule once; the names are appended to whatever owners already
    // holds, and nothing is appended when the read fails.
    const bool ok = code ? CheckDatabaseQuery(bul, kRubricOwners, { QString::number(*code) }, &rows)
                         : CheckDatabaseQuery(bul, kLineOwners, {}, &rows);
    if (!ok)
        return false;
    for (const QStringList& row : rows)
        owners->append(row.value(0));
    return true;
}

bool deletePayslipLinesOf(Store& bul, const QString& mat)
{
    return CheckDataBaseUpdate(bul, kDeleteLines, { mat });
}

bool readLineKeys(Store& bul, const QString& mat, std::vector<LineKey>* keys)
{
    return forEachRow(bul, kLineKeys, { mat }, [keys](const RowReader& r) {
        // Columns 0 and 1 are the rowid and CodeRub selected by kLineKeys.
        keys->push_back({ r.integer(0), int(r.integer(1)) });
    });
}

bool rewritePayslipLine(Store& bul, qint64 rowid, const PayslipLine& l)
{
    // Kept as a named local so its QStringView in values still points at live text when the update
    // runs; the array order matches kRewriteLine's placeholders.
    const QString key = QString::number(rowid);
    const std::array<QStringView, 10> values { l.base, l.rate, l.gi, l.gni, l.ri, l.rni,
        l.complement, l.incss, l.incirg, key };
    return CheckDataBaseUpdate(bul, kRewriteLine, values);
}

bool insertPayslipLine(Store& bul, const PayslipLine& l)
{
    // A named local for the same reason, so the view on the code text stays valid; the order
    // matches kInsertLine's column list.
    const QString code = QString::number(l.code);
    const std::array<QStringView, 11> values { l.mat, code, l.base, l.rate, l.gi, l.gni, l.ri,
        l.rni, l.complement, l.incss, l.incirg };
    return CheckDataBaseUpdate(bul, kInsertLine, values);
}

bool readAllLineKeys(Store& bul, QHash<QString, std::vector<LineKey>>* keys)
{
    // An employee's lines follow each other in rowid order: one lookup per employee.
    QString mat;
    std::vector<LineKey>* current = nullptr;
    return forEachRow(bul, kAllLineKeys, {}, [&](const RowReader& r) {
        QString next = r.text(2);
        // !current catches the first row even when its matricule equals the initial empty one; a
        // matricule seen again after others looks up its existing vector and appends to it, so
        // interleaved rows still group correctly.
        if (!current || next != mat) {
            mat = std::move(next);
            // current is taken right after the only insertion into the hash, so a QHash rehash
            // cannot leave it dangling.
            current = &(*keys)[mat];
        }
        current->push_back({ r.integer(0), int(r.integer(1)) });
    });
}

std::optional<qint64> SumPayslipLines(Store& bul, LineAmount amount, const LineFilter& filter)
{
    QStringList params;
    const QString sql
        = u"SELECT SUM("_s + expression(amount) + u") FROM Fbul"_s + whereClause(filter, &params);
    Rows rows;
    // An empty first value is SQL's NULL sum, which is what comes back when no line matches.
    if (!CheckDatabaseQuery(bul, sql, params, &rows) || rows.empty() || rows[0].value(0).isEmpty())
        return std::nullopt;
    return integerValue(rows[0].value(0));
}

qint64 sumOfLines(const std::vector<PayslipLine>& lines, LineAmount amount)
{
    // Saturated: a store written before the amount limit may hold absurd figures.
    qint64 sum = 0;
    for (const PayslipLine& l : lines) {
        const qint64 gi = integerValue(l.gi);
        const qint64 gni = integerValue(l.gni);
        const qint64 ri = integerValue(l.ri);
        const qint64 rni = integerValue(l.rni);
        const qint64 gains = addSaturated(gi, gni);
        const qint64 deductions = addSaturated(ri, rni);
        // In the order of LineAmount.
        const qint64 amounts[] = { integerValue(l.base), gi, gni, ri, rni, gains, deductions,
            subSaturated(gains, deductions) };
        // amounts must keep LineAmount's order, with one entry per value, because the enum indexes
        // it. For example, gi 1000, gni 200, ri 300 and rni 0 add 1200 for Gains and 900 for Net.
        sum = addSaturated(sum, amounts[size_t(amount)]);
    }
    return sum;
}

std::map<int, RubricSums> sumsByRubric(Store& store, const QString& table)
{
    // The table name is spliced in with arg because a placeholder cannot stand for a table; the
    // five sums land in result columns 1 to 5.
    const QString sql = u"SELECT CodeRub, SUM(%1), SUM(%2), SUM(%3), SUM(%4), SUM(%5) FROM %6 "
                        u"GROUP BY CodeRub"_s.arg(expression(LineAmount::Base),
                            expression(LineAmount::Gi), expression(LineAmount::Gni),
                            expression(LineAmount::Ri), expression(LineAmount::Rni), table);
    Rows rows;
    CheckDatabaseQuery(store, sql, {}, &rows);
    std::map<int, RubricSums> sums;
    for (const QStringList& r : rows)
        sums[int(integerValue(r.value(0)))]
            = RubricSums { integerValue(r.value(1)), integerValue(r.value(2)),
                  integerValue(r.value(3)), integerValue(r.value(4)), integerValue(r.value(5)) };
    return sums;
}

QHash<QString, qint64> sumByEmployee(Store& bul, LineAmount amount, const LineFilter& filter)
{
    QStringList params;
    // WHERE comes before GROUP BY, so the filter picks lines first and each remaining matricule
    // gets one sum.
    const QString sql = u"SELECT Mat, SUM("_s + expression(amount) + u") FROM Fbul"_s
        + whereClause(filter, &params) + u" GROUP BY Mat"_s;
    Rows rows;
    CheckDatabaseQuery(bul, sql, params, &rows);
    QHash<QString, qint64> sums;
    sums.reserve(qsizetype(rows.size()));
    for (const QStringList& r : rows)
        sums.insert(r.value(0), integerValue(r.value(1)));
    return sums;
}

QHash<QString, qint64> netByEmployee(Store& bul)
{
    // Net with an empty filter: gi + gni - ri - rni over all of each employee's lines.
    return sumByEmployee(bul, LineAmount::Net);
}

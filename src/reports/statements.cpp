/*
 * Builds the two on-screen pay statements: the net to pay of each employee with a grand total, and
 * the detailed statement with five amounts per employee and a total for each. Both go over every
 * employee from the employee table, in that table's order, and look up amounts gathered beforehand
 * in hashes keyed by matricule. An employee with no payslip lines still gets a row, with zero
 * amounts from the hashes. Totals are summed with addSaturated, and the total row's cells are
 * coloured.
 */
#include "statements.h"

#include "payroll/payslip_lines.h"
#include "shell/checked_math.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb totalGrey = rgb(159, 159, 159);
constexpr Rgb totalNameColour = rgb(246, 241, 176);
constexpr Rgb totalAmountColour = rgb(170, 222, 235);

// The one line of a rubric each employee has; the last one read when he has several, as a
// per-employee read would keep it.
QHash<QString, PayslipLine> lineOfEachEmployee(Store& bul, int code)
{
    // Each line is moved into the hash; insert replaces an earlier line of the same matricule.
    QHash<QString, PayslipLine> lines;
    for (PayslipLine& line : linesOfRubric(bul, code))
        lines.insert(line.mat, std::move(line));
    return lines;
}

} // namespace

ReportTable netStatementColumns()
{
    ReportTable table;
    table.addColumn(u"MATRICULE"_s, 90, Align::Centre);
    table.addColumn(u"              NOM ET PRENOMS"_s, 200);
    table.addColumn(u"NET A PAYER  "_s, 100, Align::Right);
    return table;
}

ReportTable BuildNetStatement(Session& session)
{
    ReportTable table = netStatementColumns();
    const QHash<QString, qint64> nets = netByEmployee(session.bul);
    qint64 total = 0;
    for (const Employee& e : allEmployees(session.pers)) {
        // A matricule missing from the nets counts as 0.
        const qint64 net = nets.value(e.mat);
        total = addSaturated(total, net);
        table.addRow({ e.mat, e.fullName(), displayAmount(net) });
    }
    // The total row leaves the matricule cell empty and paints it grey.
    ReportRow& totalRow
        = table.addRow({ QString(), u"T O T A L ..."_s, displayAmount(total) }, RowKind::Total);
    totalRow.cells[0].background = totalGrey;
    return table;
}

ReportTable detailedStatementColumns()
{
    ReportTable table;
    table.addColumn(u"Matricule"_s, 80, Align::Centre);
    table.addColumn(u"    Nom et prénoms"_s, 150);
    for (const QString& title : { u"Sal. de poste"_s, u"Séc. sociale"_s, u"Net imposable"_s,
             u"I. R. G."_s, u"NET A PAYER  "_s })
        table.addColumn(title, 100, Align::Right);
    return table;
}

ReportTable BuildDetailedStatement(Session& session)
{
    ReportTable table = detailedStatementColumns();
    Store& bul = session.bul;
    // Salaries are the summed Gi amounts of the lines passing a filter whose third field is 199.
    const QHash<QString, qint64> salaries
        = sumByEmployee(bul, LineAmount::Gi, { std::nullopt, std::nullopt, 199 });
    const QHash<QString, PayslipLine> socialSecurity
        = lineOfEachEmployee(bul, RubricCode::SocialSecurity);
    const QHash<QString, PayslipLine> incomeTax = lineOfEachEmployee(bul, RubricCode::IncomeTax);
    const QHash<QString, qint64> nets = netByEmployee(bul);

    std::array<qint64, 5> totals {};
    for (const Employee& e : allEmployees(session.pers)) {
        // An employee without such a line gets a default-constructed PayslipLine.
        const PayslipLine ss = socialSecurity.value(e.mat);
        const PayslipLine irg = incomeTax.value(e.mat);
        // The five values follow the column order: salary, social-security deduction (rni),
        // income-tax base, income-tax deduction (ri) and net.
        const std::array<qint64, 5> values = { salaries.value(e.mat), integerValue(ss.rni),
            integerValue(irg.base), integerValue(irg.ri), nets.value(e.mat) };
        QStringList texts = { e.mat, e.fullName() };
        for (size_t i = 0; i < values.size(); ++i) {
            // Each value goes into its own running total at the same index, so totals[i] stays
            // under column i + 2.
            totals[i] = addSaturated(totals[i], values[i]);
            texts << displayAmount(values[i]);
        }
        table.addRow(texts);
    }
    QStringList texts = { QString(), u"          T O T A U X ..."_s };
    for (const qint64 total : totals)
        texts << displayAmount(total);
    ReportRow& totalRow = table.addRow(texts, RowKind::Total);
    totalRow.cells[0].background = totalGrey;
    totalRow.cells[1].background = totalNameColour;
    // Every amount cell from column 2 onward is painted; the first two cells carry their own
    // colours.
    for (size_t i = 2; i < totalRow.cells.size(); ++i)
        totalRow.cells[i].background = totalAmountColour;
    return table;
}

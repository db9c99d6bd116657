/*
 * Builds the reports window's payslip for one matricule. It gathers entries for the
 * social-security base (code 199), the taxable net (code 398, only when above zero) and each
 * payslip line with a gain or a deduction, then sorts them by code. Each entry becomes a row whose
 * label comes from the rubric catalog; the two base rows are coloured, and a line's complement
 * gets a row of its own after it. The totals go last, and the net they return becomes the net text
 * with its trailing blank.
 */
#include "reports_payslip.h"

#include "payroll/payslip.h"
#include "payroll/payslip_lines.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb baseRowColour = rgb(255, 215, 0);
constexpr int socialSecurityBaseCode = 199;
constexpr int taxableNetCode = 398;

struct Entry {
    int code = 0;
    QString base;
    QString rate;
    QString gain;
    QString deduction;
    QString complement;
};

// Sums the Base amounts of the employee's lines of one rubric code; when SumPayslipLines gives no
// sum, the text is empty rather than "0".
QString sumText(Store& bul, const QString& mat, int code)
{
    const auto sum = SumPayslipLines(bul, LineAmount::Base, LineFilter { mat, code, std::nullopt });
    return sum ? QString::number(*sum) : QString();
}

} // namespace

ReportTable reportsPayslipColumns()
{
    return payslipColumns(300);
}

std::optional<ReportsPayslip> buildReportsPayslip(Session& session, const QString& mat)
{
    if (!payslipMatriculeChosen(session, mat))
        return std::nullopt;
    ReportsPayslip payslip;
    if (const auto employee = findEmployee(session.pers, mat)) {
        payslip.nom = employee->nom;
        payslip.prenom = employee->prenom;
    }

    std::vector<Entry> entries;
    // Always pushed, even when the sum is empty. The social-security rubric's base goes in the
    // gain column under code 199, not under the rubric's own code.
    entries.push_back({ socialSecurityBaseCode, QString(), QString(),
        sumText(session.bul, mat, RubricCode::SocialSecurity), QString(), QString() });
    const QString taxableNet = sumText(session.bul, mat, RubricCode::IncomeTax);
    // The taxable net is the base of the income-tax lines. It is only listed when its text reads
    // as an integer above zero.
    if (integerValue(taxableNet) > 0)
        entries.push_back(
            { taxableNetCode, QString(), QString(), taxableNet, QString(), QString() });
    for (const PayslipLine& line : payslipLinesOf(session.bul, mat)) {
        // Both sides of a line in 64 bits, so a line carrying several amounts shows them all.
        const qint64 gain = integerValue(line.gi) + integerValue(line.gni);
        const qint64 deduction = integerValue(line.ri) + integerValue(line.rni);
        // A line is shown only if at least one side is above zero; a line with both sides zero or
        // negative is left out.
        if (gain > 0 || deduction > 0)
            entries.push_back({ line.code, line.base, line.rate, QString::number(gain),
                QString::number(deduction), line.complement });
    }
    // Being stable, the sort keeps entries with equal codes in push order. A real line coded 199
    // therefore stays after the base row pushed first.
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.code < b.code; });

    const RubricCatalog rubrics = RubricCatalog::read(session.frub);
    payslip.table = reportsPayslipColumns();
    ReportTable& table = payslip.table;
    for (const Entry& e : entries) {
        ReportRow& row
            = table.addRow({ QString::number(e.code), rubrics.label(e.code), visibleAmount(e.base),
                visibleAmount(e.rate, false), visibleAmount(e.gain), visibleAmount(e.deduction) });
        // The test is on the code alone, so any entry carrying 199 or 398 is painted, not only the
        // two pushed above.
        if (e.code == socialSecurityBaseCode || e.code == taxableNetCode) {
            for (ReportCell& cell : row.cells)
                cell.background = baseRowColour;
        }
        // The complement takes the label column of a row of its own, right under its line, so it
        // stays with the line after sorting.
        if (!e.complement.isEmpty())
            table.addRow({ QString(), e.complement }, RowKind::Complement);
    }
    // The net is the value appendPayslipTotals returns after adding the total rows to the table,
    // formatted and followed by one blank.
    payslip.net = displayAmount(appendPayslipTotals(session.bul, mat, table)) + u' ';
    return payslip;
}

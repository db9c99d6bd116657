/*
 * Builds the payslip shown on the calculation tab from an employee's Fbul lines. buildPayslip
 * first checks the matricule through payslipMatriculeChosen, then lays one row per stored line,
 * plus a complement row when the line has text, into the columns of payslipColumns, with labels
 * taken from the rubric catalog. appendPayslipTotals then adds the separator and totals rows from
 * SQL sums. Its returned net and the social-security base sum fill the two display strings.
 */
#include "payslip.h"

#include "payslip_lines.h"
#include "shell/checked_math.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

// The separator row is grey under code to rate and black under gains and deductions; totalsGrey
// fills the two total cells.
constexpr Rgb separatorGrey = rgb(159, 159, 159);
constexpr Rgb separatorBlack = rgb(0, 0, 0);
constexpr Rgb totalsGrey = rgb(233, 233, 233);

// Must follow the column order of payslipColumns, since row cells are indexed by these values.
enum Column { CodeColumn, LabelColumn, BaseColumn, RateColumn, GainsColumn, DeductionsColumn };

} // namespace

ReportTable payslipColumns(int labelWidth)
{
    ReportTable table;
    table.addColumn(u"Code"_s, 60, Align::Centre);
    table.addColumn(u"          R U B R I Q U E "_s, labelWidth);
    table.addColumn(u"Base/Nbre"_s, 100, Align::Right);
    table.addColumn(u"Taux"_s, 70, Align::Right);
    table.addColumn(u"Gains"_s, 100, Align::Right);
    table.addColumn(u"Retenues"_s, 100, Align::Right);
    return table;
}

qint64 appendPayslipTotals(Store& bul, const QString& mat, ReportTable& table)
{
    // Totals in 64 bits: they count every amount, negative ones and hidden ones included.
    const LineFilter employee { mat, std::nullopt, std::nullopt };
    const qint64 gainsTotal = SumPayslipLines(bul, LineAmount::Gains, employee).value_or(0);
    const qint64 deductionsTotal
        = SumPayslipLines(bul, LineAmount::Deductions, employee).value_or(0);

    ReportRow& separator = table.addEmptyRow();
    for (int column = CodeColumn; column <= DeductionsColumn; ++column)
        separator.cells[size_t(column)].background
            = column >= GainsColumn ? separatorBlack : separatorGrey;
    ReportRow& totals
        = table.addRow({ QString(), QString(), QString(), u"TOTAUX"_s, displayAmount(gainsTotal),
                           displayAmount(deductionsTotal) },
            RowKind::Total);
    totals.cells[GainsColumn].background = totalsGrey;
    totals.cells[DeductionsColumn].background = totalsGrey;
    // Net is gains minus deductions: gains 250000 and deductions 40000 give 210000.
    return subSaturated(gainsTotal, deductionsTotal);
}

bool payslipMatriculeChosen(Session& session, const QString& mat)
{
    // hasPayslipLines is queried only for an empty mat because of the short-circuit; a non-empty
    // mat passes even when it has no lines.
    if (!mat.isEmpty() || hasPayslipLines(session.bul, mat))
        return true;
    session.dialogs().message(u"Erreur"_s, u"Sélectionnez un matricule ! "_s);
    return false;
}

std::optional<Payslip> buildPayslip(Session& session, const QString& mat)
{
    if (!payslipMatriculeChosen(session, mat))
        return std::nullopt;
    // Default label width of 250; both display strings start empty and are set at the end.
    Payslip payslip { payslipColumns(), QString(), QString() };
    ReportTable& table = payslip.table;

    const RubricCatalog rubrics = RubricCatalog::read(session.frub);
    for (const PayslipLine& line : payslipLinesOf(session.bul, mat)) {
        const PayslipLine::Shown amounts = line.shown();
        // The gain and deduction cells come from shown(), so a line shows at most one positive
        // amount, the other side reading 0.
        table.addRow({ QString::number(line.code), rubrics.label(line.code),
            visibleAmount(line.base), visibleAmount(line.rate, false), visibleAmount(amounts.gain),
            visibleAmount(amounts.deduction) });
        if (!line.complement.isEmpty())
            table.addRow({ QString(), line.complement }, RowKind::Complement);
    }

    const qint64 net = appendPayslipTotals(session.bul, mat, table);
    // Sums the base column over the employee's SocialSecurity lines only; an employee with no such
    // line gets a base of 0.
    const auto ssBase = SumPayslipLines(session.bul, LineAmount::Base,
        LineFilter { mat, RubricCode::SocialSecurity, std::nullopt });
    payslip.socialSecurityBase = displayAmount(ssBase.value_or(0)) + u' ';
    payslip.net = displayAmount(net) + u' ';
    return payslip;
}

#include "payslip.h"

#include "payslip_lines.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb separatorGrey = rgb(159, 159, 159);
constexpr Rgb separatorBlack = rgb(0, 0, 0);
constexpr Rgb totalsGrey = rgb(233, 233, 233);

enum Column { CodeColumn, LabelColumn, BaseColumn, RateColumn, GainsColumn, DeductionsColumn };

} // namespace

ReportTable payslipColumns()
{
    ReportTable table;
    table.addColumn(u"Code"_s, 60, Align::Centre);
    table.addColumn(u"          R U B R I Q U E "_s, 250);
    table.addColumn(u"Base/Nbre"_s, 100, Align::Right);
    table.addColumn(u"Taux"_s, 70, Align::Right);
    table.addColumn(u"Gains"_s, 100, Align::Right);
    table.addColumn(u"Retenues"_s, 100, Align::Right);
    return table;
}

std::optional<Payslip> buildPayslip(Session& session, const QString& mat)
{
    if (mat.isEmpty() && !hasPayslipLines(session.bul, mat)) {
        session.dialogs().message(u"Erreur"_s, u"Sélectionnez un matricule ! "_s);
        return std::nullopt;
    }
    Payslip payslip { payslipColumns(), QString(), QString() };
    ReportTable& table = payslip.table;

    const RubricCatalog rubrics = RubricCatalog::read(session.frub);
    for (const PayslipLine& line : payslipLinesOf(session.bul, mat)) {
        const PayslipLine::Shown amounts = line.shown();
        table.addRow({ QString::number(line.code), rubrics.label(line.code),
            visibleAmount(line.base), visibleAmount(line.rate, false), visibleAmount(amounts.gain),
            visibleAmount(amounts.deduction) });
        if (!line.complement.isEmpty())
            table.addRow({ QString(), line.complement }, RowKind::Complement);
    }

    // Totals in 64 bits: they count every amount, negative ones and hidden ones included.
    const LineFilter employee { mat, std::nullopt, std::nullopt };
    const qint64 gainsTotal = SumPayslipLines(session.bul, LineAmount::Gains, employee).value_or(0);
    const qint64 deductionsTotal
        = SumPayslipLines(session.bul, LineAmount::Deductions, employee).value_or(0);
    const qint64 net = gainsTotal - deductionsTotal;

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

    const auto ssBase = SumPayslipLines(session.bul, LineAmount::Base,
        LineFilter { mat, RubricCode::SocialSecurity, std::nullopt });
    payslip.socialSecurityBase = displayAmount(ssBase.value_or(0)) + u' ';
    payslip.net = displayAmount(net) + u' ';
    return payslip;
}

#include "payslip.h"

#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/rubrics.h"

using namespace Qt::StringLiterals;

namespace {

const QString selectLines = u"SELECT * FROM Fbul WHERE mat=?"_s;
const QString selectOrderedLines = u"SELECT * FROM Fbul WHERE mat=? order by coderub"_s;
const QString sumGains = u"SELECT SUM(gi+gni) FROM Fbul WHERE mat=?"_s;
const QString sumDeductions = u"SELECT SUM(ri+rni) FROM Fbul WHERE mat=?"_s;
const QString sumSocialSecurityBase
    = u"SELECT SUM(baseNbre) FROM Fbul WHERE mat=? and coderub=300"_s;

constexpr Rgb separatorGrey = rgb(159, 159, 159);
constexpr Rgb separatorBlack = rgb(0, 0, 0);
constexpr Rgb totalsGrey = rgb(233, 233, 233);

enum Column { CodeColumn, LabelColumn, BaseColumn, RateColumn, GainsColumn, DeductionsColumn };

bool positive(const QString& text)
{
    return integerValue(text) > 0;
}

// The four numbers of a line as shown: only amounts of at least 1.00 appear.
QString shown(const QString& cents, bool grouped)
{
    if (!positive(cents))
        return {};
    const QString decimal = CentsToAmount(cents);
    if (integerValue(decimal) == 0)
        return {};
    return grouped ? GroupThousands(decimal) : decimal;
}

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

std::optional<Payslip> ShowPayslip(Session& session, const QString& mat)
{
    if (mat.isEmpty() && !queryHasRow(session.bul, selectLines, { mat })) {
        session.dialogs().message(u"Erreur"_s, u"Sélectionnez un matricule ! "_s);
        return std::nullopt;
    }
    Payslip payslip { payslipColumns(), QString(), QString() };
    ReportTable& table = payslip.table;

    Rows lines;
    CheckDatabaseQuery(session.bul, selectOrderedLines, { mat }, &lines);
    for (const QStringList& line : lines) {
        const int code = int(integerValue(line.value(1)));
        // A line carries one amount; should it carry several, the last positive column wins.
        QString gains = u"0"_s;
        QString deductions = u"0"_s;
        for (int column = 4; column <= 7; ++column) {
            const QString amount = line.value(column);
            if (!positive(amount))
                continue;
            const bool gain = column <= 5;
            (gain ? gains : deductions) = amount;
            (gain ? deductions : gains) = u"0"_s;
        }
        table.addRow(
            { QString::number(code), LookupRubricLabel(session, code), shown(line.value(2), true),
                shown(line.value(3), false), shown(gains, true), shown(deductions, true) });
        if (!line.value(8).isEmpty())
            table.addRow({ QString(), line.value(8) });
    }

    // Totals in 64 bits: they count every amount, negative ones and hidden ones included.
    const QString gainsTotal = queryText(session.bul, sumGains, { mat });
    const QString deductionsTotal = queryText(session.bul, sumDeductions, { mat });
    const qint64 net = integerValue(gainsTotal) - integerValue(deductionsTotal);

    ReportRow& separator
        = table.addRow({ QString(), QString(), QString(), QString(), QString(), QString() });
    for (int column = CodeColumn; column <= DeductionsColumn; ++column)
        separator.cells[size_t(column)].background
            = column >= GainsColumn ? separatorBlack : separatorGrey;
    ReportRow& totals = table.addRow({ QString(), QString(), QString(), u"TOTAUX"_s,
        displayAmount(gainsTotal), displayAmount(deductionsTotal) });
    totals.cells[GainsColumn].background = totalsGrey;
    totals.cells[DeductionsColumn].background = totalsGrey;

    payslip.socialSecurityBase
        = displayAmount(queryText(session.bul, sumSocialSecurityBase, { mat })) + u' ';
    payslip.net = displayAmount(QString::number(net)) + u' ';
    return payslip;
}

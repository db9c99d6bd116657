/*
 * Builds two screen tables that end in a total row: the transfer list of one bank's employees and
 * the per-employee amounts of one rubric. Both refuse an empty selection with a message and return
 * no table. Both read their data from the session's tables and sum amounts in 64 bits through
 * addSaturated. The column functions give the empty tables that the builders fill.
 */
#include "transfer.h"

#include "payroll/payslip_lines.h"
#include "shell/checked_math.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb totalGrey = rgb(159, 159, 159);

} // namespace

ReportTable transferColumns()
{
    ReportTable table;
    table.addColumn(u"N°"_s, 30, Align::Centre);
    table.addColumn(u"NOM ET PRENOMS"_s, 200);
    table.addColumn(u"N° DE COMPTE"_s, 120, Align::Centre);
    table.addColumn(u"MONTANT   "_s, 100, Align::Right);
    return table;
}

std::optional<ReportTable> BuildTransferList(Session& session, const QString& bank)
{
    if (bank.isEmpty()) {
        session.dialogs().message(u"Erreur"_s, u"Sélectionnez une banque ! "_s);
        return std::nullopt;
    }
    ReportTable table = transferColumns();
    // Nets are keyed by matricule. An employee with no payslip lines is absent from the hash, and
    // QHash::value then gives 0.
    const QHash<QString, qint64> nets = netByEmployee(session.bul);
    // The number is incremented only for rows that are kept, so numbering stays consecutive. If
    // the second of three employees has no account, the rows read 1 and 2.
    int number = 1;
    qint64 total = 0;
    for (const Employee& e : employeesOfBank(session.pers, bank)) {
        if (e.numCpte.isEmpty()) {
            session.dialogs().message(u"Erreur de cpte"_s,
                u"N° de compte bancaire incorrect ! "_s + e.fullName() + u" cpte n°"_s + e.numCpte);
            continue;
        }
        const qint64 net = nets.value(e.mat);
        total = addSaturated(total, net);
        table.addRow({ QString::number(number++), e.fullName(), e.numCpte, displayAmount(net) });
    }
    ReportRow& totalRow = table.addRow(
        { QString(), QString(), u"T O T A L ..."_s, displayAmount(total) }, RowKind::Total);
    totalRow.cells[0].background = totalGrey;
    totalRow.cells[1].background = totalGrey;
    return table;
}

ReportTable rubricDetailColumns()
{
    ReportTable table;
    table.addColumn(u"MAT."_s, 50, Align::Centre);
    table.addColumn(u"NOM ET PRENOMS"_s, 200, Align::Centre);
    table.addColumn(u"MONTANT   "_s, 100, Align::Right);
    return table;
}

std::optional<ReportTable> BuildRubricList(Session& session, const QString& label)
{
    if (label.isEmpty()) {
        session.dialogs().message(u"Erreur"_s, u"Sélectionnez une rubrique ! "_s);
        return std::nullopt;
    }
    ReportTable table = rubricDetailColumns();
    qint64 total = 0;
    // An unknown label still yields a table, holding only the total row on a total of 0.
    if (const auto rubric = findRubricByLabel(session.frub, label)) {
        QHash<QString, QString> names;
        // A matricule met twice keeps the last name inserted. A payslip line whose matricule is
        // not in the map shows an empty name.
        for (const Employee& e : allEmployees(session.pers))
            names.insert(e.mat, e.fullName());
        for (const PayslipLine& line : linesOfRubric(session.bul, rubric->code)) {
            const QString amount = line.shownAmount();
            // The same shown amount text is summed, as its integer value, and displayed, so the
            // total is the sum of what the rows show.
            total = addSaturated(total, integerValue(amount));
            table.addRow({ line.mat, names.value(line.mat), displayAmount(amount) });
        }
    }
    ReportRow& totalRow = table.addRow(
        { QString(), u"      T O T A L ..."_s, displayAmount(total) }, RowKind::Total);
    totalRow.cells[1].background = totalGrey;
    totalRow.cells[2].background = totalGrey;
    return table;
}

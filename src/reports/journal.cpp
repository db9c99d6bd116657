/*
 * Builds the pay journal as a report table. journalColumns sets seven empty columns. buildJournal
 * checks the matricule range and reads the employees, the rubric catalogue and each employee's
 * payslip lines from the session. For each employee it appends a heading, the lines that show an
 * amount (each followed by its complement), a net row and a grey separator. The printed layout
 * picks its fonts and page breaks by the row kinds set here: Heading, Complement and Total.
 */
#include "journal.h"

#include "payroll/payslip_lines.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

// Fill given to every cell of the empty row that closes each employee's block.
constexpr Rgb separatorGrey = rgb(159, 159, 159);

} // namespace

ReportTable journalColumns()
{
    ReportTable table;
    table.addColumn(u"     Matricule/Nom et prénoms"_s, 200);
    table.addColumn(u"Code R."_s, 60, Align::Centre);
    table.addColumn(u"           R U B R I Q U E "_s, 250);
    table.addColumn(u"Base/Nbre   "_s, 100, Align::Right);
    table.addColumn(u"Taux"_s, 60, Align::Right);
    table.addColumn(u"Gains   "_s, 100, Align::Right);
    table.addColumn(u"Retenues   "_s, 100, Align::Right);
    return table;
}

std::optional<ReportTable> buildJournal(Session& session, const QString& from, const QString& to)
{
    // The range needs both ends or neither; one end alone gets a message and no table.
    if (!from.isEmpty() && to.isEmpty()) {
        session.dialogs().message(u"Erreur"_s, u"Sélectionnez le matricule fin ! "_s);
        return std::nullopt;
    }
    if (from.isEmpty() && !to.isEmpty()) {
        session.dialogs().message(u"Erreur"_s, u"Sélectionnez le matricule début ! "_s);
        return std::nullopt;
    }
    const std::vector<Employee> employees
        = from.isEmpty() ? allEmployees(session.pers) : employeesInRange(session.pers, from, to);
    const RubricCatalog rubrics = RubricCatalog::read(session.frub);

    ReportTable table = journalColumns();
    for (const Employee& e : employees) {
        table.addRow({ e.mat + u' ' + e.fullName() }, RowKind::Heading);
        const std::vector<PayslipLine> lines = payslipLinesOf(session.bul, e.mat);
        for (const PayslipLine& line : lines) {
            const PayslipLine::Shown amounts = line.shown();
            const QString gain = visibleAmount(amounts.gain);
            const QString deduction = visibleAmount(amounts.deduction);
            // A line is left out when visibleAmount gives empty text for both its gain and its
            // deduction.
            if (gain.isEmpty() && deduction.isEmpty())
                continue;
            // The first cell stays empty, so the matricule and name appear only on the heading row
            // above.
            table.addRow({ QString(), QString::number(line.code), rubrics.label(line.code),
                visibleAmount(line.base), visibleAmount(line.rate, false), gain, deduction });
            if (!line.complement.isEmpty())
                table.addRow({ QString(), QString(), line.complement }, RowKind::Complement);
        }
        // The net is summed over every line read for the employee, including the lines skipped
        // above.
        table.addRow({ QString(), u"500"_s, u"NET A PAYER..."_s, QString(), QString(),
                         displayAmount(sumOfLines(lines, LineAmount::Net)), QString() },
            RowKind::Total);
        ReportRow& separator = table.addEmptyRow();
        for (ReportCell& cell : separator.cells)
            cell.background = separatorGrey;
    }
    return table;
}

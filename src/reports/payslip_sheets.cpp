/*
 * Builds the printable payslips of a range: it settles the matricule bounds, collects the blocked
 * matricules and the rubric catalogue once, then for each employee in range who is not blocked
 * copies the trimmed identity fields and turns each payslip line into display texts. The totals
 * are summed from the same lines, so a sheet's lines and totals always come from one read.
 */
#include "payslip_sheets.h"

#include "payroll/blocked_pays.h"
#include "payroll/payslip_lines.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

#include <QSet>

std::vector<PayslipSheet> payslipSheets(Session& session, const PayslipRange& range)
{
    QString from = range.from;
    QString to = range.to;
    // With "all", the bounds come from matriculeBounds, so one employeesInRange call serves both
    // cases.
    if (range.all)
        std::tie(from, to) = matriculeBounds(session.pers);

    std::vector<BlockedPay> blockedPays;
    readBlockedPays(session.bloc, &blockedPays);
    // A set makes each employee's blocked test one lookup instead of a scan of the blocked list.
    QSet<QString> blocked;
    for (const BlockedPay& pay : blockedPays)
        blocked.insert(pay.mat);
    const RubricCatalog rubrics = RubricCatalog::read(session.frub);

    std::vector<PayslipSheet> sheets;
    for (const Employee& e : employeesInRange(session.pers, from, to)) {
        // The test uses the matricule as stored, untrimmed, while the sheet keeps the trimmed one.
        if (blocked.contains(e.mat))
            continue;
        PayslipSheet sheet;
        sheet.mat = e.mat.trimmed();
        sheet.fullName = e.nom.trimmed() + u' ' + e.prenom.trimmed();
        sheet.jobTitle = e.fonc.trimmed();
        sheet.clas = e.clas.trimmed();
        sheet.ech = e.ech.trimmed();
        sheet.dateEntry = e.dateEnt.trimmed();
        // The two fields are joined with no separator between them.
        sheet.family = e.sf.trimmed() + e.enf.trimmed();
        sheet.socialSecurityNumber = e.numss.trimmed();
        sheet.bank = e.bank.trimmed();
        sheet.account = e.numCpte.trimmed();

        const std::vector<PayslipLine> lines = payslipLinesOf(session.bul, e.mat);
        for (const PayslipLine& line : lines) {
            // Gain and deduction come from the line's shown() split; base and rate are taken
            // straight from the line.
            const PayslipLine::Shown amounts = line.shown();
            sheet.lines.push_back({ line.code, rubrics.label(line.code), visibleAmount(line.base),
                visibleAmount(line.rate, false), visibleAmount(amounts.gain),
                visibleAmount(amounts.deduction) });
        }
        // The totals are summed from the raw lines, not from the visible texts, so amounts hidden
        // below 1.00 still count.
        sheet.totalGi = displayAmount(sumOfLines(lines, LineAmount::Gi));
        sheet.totalGni = displayAmount(sumOfLines(lines, LineAmount::Gni));
        sheet.totalRi = displayAmount(sumOfLines(lines, LineAmount::Ri));
        sheet.totalRni = displayAmount(sumOfLines(lines, LineAmount::Rni));
        sheet.net = displayAmount(sumOfLines(lines, LineAmount::Net));
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

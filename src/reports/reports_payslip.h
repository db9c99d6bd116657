#pragma once

#include "shell/report_table.h"

#include <QString>
#include <optional>

class Session;

// The payslip of the reports window: the employee's name, his lines with a gain or a
// deduction, the social-security base (code 199) and the taxable net (code 398) as coloured
// rows among them, the totals, and the net pay with its trailing blank.
struct ReportsPayslip {
    QString nom;
    QString prenom;
    ReportTable table;
    QString net;
};

ReportTable reportsPayslipColumns();

// None, after telling the operator, when no matricule is chosen.
std::optional<ReportsPayslip> buildReportsPayslip(Session& session, const QString& mat);

#pragma once

#include "shell/report_table.h"

#include <QString>
#include <optional>

class Session;

// The payslip of the calculation tab: its lines with the totals under them, the
// social-security base ("SALAIRE DE POSTE") and the net pay, both with their trailing blank.
struct Payslip {
    ReportTable table;
    QString socialSecurityBase;
    QString net;
};

// The payslip list with its columns and no row.
ReportTable payslipColumns();

// Builds the employee's payslip from his stored lines. None, after telling the operator,
// when the matricule is empty (unless some line carries an empty one).
std::optional<Payslip> buildPayslip(Session& session, const QString& mat);

#pragma once

#include "shell/report_table.h"

#include <QString>
#include <optional>

class Session;
class Store;

// The payslip of the calculation tab: its lines with the totals under them, the
// social-security base ("SALAIRE DE POSTE") and the net pay, both with their trailing blank.
struct Payslip {
    ReportTable table;
    QString socialSecurityBase;
    QString net;
};

// The payslip list with its columns and no row; windows differ in the label column's width.
ReportTable payslipColumns(int labelWidth = 250);

// False, after telling the operator, when no matricule is chosen (unless some line carries an
// empty one).
bool payslipMatriculeChosen(Session& session, const QString& mat);

// Appends the payslip's closing rows, an empty coloured row and "TOTAUX" with the gains and
// deductions totals, and returns the net pay, all in 64 bits.
qint64 appendPayslipTotals(Store& bul, const QString& mat, ReportTable& table);

// Builds the employee's payslip from his stored lines. None, after telling the operator,
// when the matricule is empty (unless some line carries an empty one).
std::optional<Payslip> buildPayslip(Session& session, const QString& mat);

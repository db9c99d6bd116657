#pragma once

#include "shell/report_table.h"

class Session;

// Both statements list every employee of Fpers in matricule order, blocked pays included; an
// employee without payslip lines shows 0.00. Every total is a 64-bit sum of hundredths.

ReportTable netStatementColumns();
// Matricule, name and net to pay of each employee, then the row "T O T A L ...".
ReportTable BuildNetStatement(Session& session);

ReportTable detailedStatementColumns();
// Matricule, name, salary (taxable gains below code 199), social-security deduction, taxable
// net, IRG and net to pay of each employee, then the row of the five totals.
ReportTable BuildDetailedStatement(Session& session);

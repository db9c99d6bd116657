#pragma once

#include "das_table.h"
#include "shell/report_table.h"
#include "trim_table.h"

#include <QHash>
#include <vector>

class Progress;
class Session;
class Store;
struct Employee;

// The DAS list with no employee: its eleven columns and, as its first row, the second line
// of column titles.
ReportTable dasColumns();

// The DAS as the window shows it: two rows per employee and the six totals.
struct Das {
    ReportTable list;
    DasTotals totals;
};

// The DAS as exported: the list, then the employer's totals under the quarter columns and the
// number of employees declared.
ReportTable dasDocument(const Das& das);

// Rebuilds Fdas from the twelve months of the payroll year for the employees of the current
// month's personnel, then the Ftrim row, and returns the list and its totals. Each month is
// read on a store of its own; a month never opened is skipped. A write that fails stops the
// build, Fdas and Ftrim left as they were, and the list stays empty.
Das BuildDas(Session& session, Progress& progress);

// Takes one month's social-security bases (rubric 300) into the rows of Fdas being rebuilt,
// by matricule: an employee without a row yet gets one, his identity copied from the
// personnel; the month is empty when he had no line that month.
void UpdateDasMonth(Store& monthLines, int month, const std::vector<Employee>& employees,
    QHash<QString, DasRow>* rows);

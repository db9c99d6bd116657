#pragma once

#include "shell/report_table.h"
#include "trim_table.h"

#include <QSet>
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

// Writes one month's social-security bases (rubric 300) into Fdas: an employee not in
// `declared` yet gets his row first, his identity copied from the personnel; the month's
// column is empty when he had no line that month. False at the first write that failed
// (reported).
bool UpdateDasMonth(Store& fdas, Store& monthLines, int month,
    const std::vector<Employee>& employees, QSet<QString>* declared);

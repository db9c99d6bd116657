#pragma once

#include "shell/report_table.h"

class Progress;
class Session;
class Store;

// The annual recapitulation as the window shows it.
struct AnnualRecap {
    ReportTable recap; // by rubric, an empty row and the totals row
    ReportTable parameters; // each payroll-mass parameter's amount on the salary base
    QString salaryBase; // after "SALAIRE DE POSTE :"
};

// The recapitulation list with its six columns and no row.
ReportTable annualRecapColumns();

// Gathers every payslip line of the payroll year into Fcumbul, totals it by rubric into Frecap
// (rubrics whose gains and deductions cancel out are dropped) and returns the lists. Each month
// is read on a store of its own; a month never opened is skipped. A write that fails stops the
// build, its tables left as they were, and the lists stay empty.
AnnualRecap BuildAnnualRecap(Session& session, Progress& progress);

// Copies a month's payslip lines into Fcumbul. False at the first line that could not be
// written (reported).
bool AccumulateMonth(Store& monthLines, Store& fcumbul);

// The recapitulation, the salary base and the parameter table as one list, for the export.
ReportTable annualRecapDocument(const AnnualRecap& recap);

#pragma once

#include "shell/report_table.h"
#include "shell/session.h"
#include "trim_table.h"

// The filing form (bordereau) of the DAS as its tab shows it: the agency typed on screen, the
// employer, the payroll year and the figures of the last DAS build.
struct FilingForm {
    QString agency;
    Employer employer;
    QString year;
    DasTotals totals;
};

// The form as a list of captions and values, for the export.
ReportTable filingFormTable(const FilingForm& form);

#pragma once

#include "annual_recap.h"
#include "das.h"
#include "filing_form.h"
#include "reports/list_report.h"

// The printed DAS: the employer's header, two title lines in the band, two rows per employee
// under the quarter columns. A page ends only after an employee's second row.
ListLayout dasLayout(const Employer& employer, const QString& year);
// The six totals in a table of their own under the employees, as wide as the page.
ListLayout dasTotalsLayout(const Employer& employer, const QString& year);
ReportTable dasTotalsTable(const DasTotals& totals);
// Prints the DAS as the window last showed it, its totals on the last page.
void PrintDas(Printout& out, const Das& das, const Employer& employer, const QString& year);

// The filing form on one page: employer, agency, year, number of employees, the quarters and
// the year's total, with room for the employer's stamp.
void PrintFilingForm(Printout& out, const FilingForm& form);

// The annual recapitulation in the layout of the monthly one: the rubrics on one page, then
// the parameter table under them.
ListLayout annualRecapLayout(const QString& year);
void PrintAnnualRecap(Printout& out, const AnnualRecap& recap, const QString& year);

#pragma once

#include "shell/report_table.h"

#include <QString>

class Progress;
class Session;

// The monthly recapitulation: the month's payslip lines totalled by rubric, and the
// payroll-mass parameters applied to the month's salary base.
struct Recap {
    ReportTable rubrics; // a row per rubric with an amount, an empty row, the totals row
    ReportTable parameters; // "N°", " Paramètre", " Taux", " Montant"
    QString salaryBase; // "SALAIRE DE POSTE :", as shown
};

ReportTable recapColumns();

// Builds the recapitulation from the month's lines, empties the month's Frecap and reports
// each step on the progress seam (a bar of 0 to 400, a counter from 1, a status text).
// Rubric 500 carries the whole month's net to pay as taxable gains, and counts in that total;
// only bases of at least 1 000.00 are shown.
Recap BuildRecap(Session& session, Progress& progress);

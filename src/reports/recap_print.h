#pragma once

#include "list_report.h"

// The printed recapitulation "ETAT RECAPITULATIF DE PAIE", on one page: the rubric table
// (without its base column), then the parameter table under it; bars close both.
ListLayout recapLayout(const QString& periodCaption);
ListLayout recapParametersLayout();

// Prints the two lists as they stand, empty ones included.
void PrintRecap(Printout& out, const ReportTable& rubrics, const ReportTable& parameters,
    const QString& periodCaption);

#pragma once

#include "list_report.h"

// The printed pay statements, both titled "ETAT DE PAIE": every row of the list as shown, the
// total row included, one-pixel lines closing each page.
ListLayout netStatementLayout(const QString& periodCaption);
ListLayout detailedStatementLayout(const QString& periodCaption);

// A page header of each; returns the running y of the first row.
int DrawNetStatementHeader(Printout& out, const QString& periodCaption);
int DrawDetailedStatementHeader(Printout& out, const QString& periodCaption);

void PrintNetStatement(Printout& out, const ReportTable& statement, const QString& periodCaption);
void PrintDetailedStatement(
    Printout& out, const ReportTable& statement, const QString& periodCaption);

#pragma once

#include "list_report.h"

// The printed journal: its columns, header and how each kind of journal row is drawn. A page
// ends only after an employee's net row.
ListLayout journalLayout(const QString& periodCaption);

// Prints the journal list as the window last showed it.
void PrintJournal(Printout& out, const ReportTable& journal, const QString& periodCaption);

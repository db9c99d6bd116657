#pragma once

#include "list_report.h"

class Dialogs;

// The printed form of a list that has none of its own (the rubric and personnel lists, the
// rubric detail list): its columns across the sheet in the proportions of the screen, the
// titles of the screen, text columns from their left edge, right-aligned columns on the amount
// pitch.
ListLayout tableLayout(const ReportTable& table, const QString& title, const QString& caption);
void PrintTable(
    Printout& out, const ReportTable& table, const QString& title, const QString& caption);
// Prints such a list as the screen shows it, through the print dialog; the pages printed.
int printShownTable(
    Dialogs& dialogs, const ReportTable& table, const QString& title, const QString& caption);

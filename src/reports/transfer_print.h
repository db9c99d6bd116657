#pragma once

#include "list_report.h"

class Dialogs;

// The printed bank transfer statement "ETAT DE VIREMENT DES SALAIRES" of one bank: a rule
// under each employee, bars closing each page, and the total in a box under the last two
// columns.
ListLayout transferLayout(const QString& periodCaption, const QString& bank);

// A page header; returns the running y of the first row.
int DrawTransferHeader(Printout& out, const QString& periodCaption, const QString& bank);

void PrintTransfer(
    Printout& out, const ReportTable& transfer, const QString& periodCaption, const QString& bank);
// Prints the list as it stands through the print dialog; an empty list is told to the operator
// ("Il n'y a rien à imprimer !") and no dialog is shown. Returns the pages printed.
int PrintTransfer(Dialogs& dialogs, const ReportTable& transfer, const QString& periodCaption,
    const QString& bank);

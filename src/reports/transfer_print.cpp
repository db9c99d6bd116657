/*
 * Lays out the printed transfer statement of one bank and prints it, directly or through the print
 * dialog. The title, month and bank name form the header, and each body row gets a rule under it.
 * The table's total row is not drawn as a row; its total goes into a box after the last row. The
 * dialog overload refuses an empty table before any dialog opens.
 */
#include "transfer_print.h"

#include "print_job.h"
#include "shell/dialogs.h"

using namespace Qt::StringLiterals;

ListLayout transferLayout(const QString& periodCaption, const QString& bank)
{
    ListLayout layout;
    // x0 to x4
    layout.boundaries = { 1, 2, 10, 16, 19 };
    layout.headerTexts = {
        { u"ETAT DE VIREMENT DES SALAIRES"_s, { 0, 0 }, { 5 }, ReportFont::ListAltText },
        { u"Mois de : "_s + periodCaption, { 3, 0 }, { 5 }, ReportFont::ListText },
        { bank, { 0, 0 }, { 5, 1 }, ReportFont::ListText },
    };
    layout.bandTop = { 5, 1, 1 };
    layout.columnTitles = { { u" N°"_s, { 0, 0.2f } }, { u"NOM ET PRENOMS"_s, { 1, 2.5f } },
        { u"N° DE COMPTE"_s, { 2, 0.3f } }, { u"MONTANT"_s, { 3, 0.7f } } };
    layout.firstRowGap = 0.5f;
    layout.rows.cells
        = { { 0, { 0, 0.2f } }, { 1, { 1, 0.2f } }, { 2, { 2, 0.2f } }, { 3, { 4, -0.4f }, true } };
    layout.rows.under = RuleUnder { 0.02f, 0.03f, 0.3f };
    // The total row is printed in the box under the table.
    RowPrint total;
    total.drawn = false;
    // The Total kind gets a default RowPrint with drawing turned off, so the total reaches the
    // page only through totalBox.
    layout.rowsOfKind[RowKind::Total] = total;
    layout.edges = { 0.03f, 0.03f };
    layout.endShift = -0.3f;
    layout.totalBox = TotalBox { 2, 4, 1, 0.25f, u" T O T A L ..."_s, { 2, 0.5f }, 3, { 4, -0.4f },
        ReportFont::PayslipLabel };
    return layout;
}

int DrawTransferHeader(Printout& out, const QString& periodCaption, const QString& bank)
{
    const ListLayout layout = transferLayout(periodCaption, bank);
    return DrawListHeader(out, layout, ListPositions(out, layout));
}

void PrintTransfer(
    Printout& out, const ReportTable& transfer, const QString& periodCaption, const QString& bank)
{
    PrintList(out, transferLayout(periodCaption, bank), transfer);
}

int PrintTransfer(Dialogs& dialogs, const ReportTable& transfer, const QString& periodCaption,
    const QString& bank)
{
    // A list from BuildTransferList always holds its total row. Only a table with no rows at all,
    // such as transferColumns() alone, is refused here, with 0 pages.
    if (transfer.rows.empty()) {
        dialogs.message(u"?"_s, u"Il n'y a rien à imprimer !"_s);
        return 0;
    }
    // The lambda calls the Printout overload of PrintTransfer with the same caption and bank.
    return printDocument(
        dialogs, [&](Printout& out) { PrintTransfer(out, transfer, periodCaption, bank); });
}

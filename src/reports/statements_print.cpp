/*
 * Builds the page layouts of the two pay statements and prints a statement table with them. Each
 * layout function is the only source of its list's geometry. The header drawers and the print
 * functions both rebuild the layout from it, so a page header drawn alone matches the pages that
 * PrintList lays out. Neither layout reads the table; the row cells only map table columns to
 * boundary positions.
 */
#include "statements_print.h"

using namespace Qt::StringLiterals;

ListLayout netStatementLayout(const QString& periodCaption)
{
    ListLayout layout;
    // x0 to x4
    layout.boundaries = { 1.2f, 3.5f, 10, 13, 19 };
    layout.bandTop = { 6 };
    layout.headerTexts = {
        { u"ETAT DE PAIE"_s, { 0, 0 }, { 5 }, ReportFont::ReportTitle },
        { periodCaption, { 3, 2 }, { 5 }, ReportFont::ListText },
    };
    // "OBSERVATIONS" has a title but no row cell, because the net statement table has three
    // columns. The space from 13 to 19 stays blank on every row.
    layout.columnTitles = { { u"MATRICULE"_s, { 0, 0.1f } }, { u"NOM ET PRENOMS"_s, { 1, 1.7f } },
        { u"NET A PAYER"_s, { 2, 0.3f } }, { u"OBSERVATIONS"_s, { 3, 1.6f } } };
    // The net amount is right-aligned on boundary 3 minus 0.4. Its right edge therefore sits at 13
    // - 0.4 = 12.6, just inside the "NET A PAYER" column that runs from 10 to 13.
    layout.rows.cells = { { 0, { 0, 0.5f } }, { 1, { 1, 0.3f } }, { 2, { 3, -0.4f }, true } };
    return layout;
}

ListLayout detailedStatementLayout(const QString& periodCaption)
{
    ListLayout layout;
    // x0, x1, x2, x3, x4, x6, x7, x8
    layout.boundaries = { 1.2f, 2.2f, 7, 9.5f, 12, 14.5f, 17, 20 };
    layout.bandTop = { 6 };
    layout.headerTexts = {
        { u"ETAT DE PAIE"_s, { 0, 0 }, { 5 }, ReportFont::ReportTitle },
        { periodCaption, { 5, 3 }, { 5 }, ReportFont::ListText },
    };
    layout.columnTitles = { { u"Mat."_s, { 0, 0.1f } }, { u"Nom et prénoms"_s, { 1, 1.2f } },
        { u"Sal. poste"_s, { 2, 0.3f } }, { u"Séc.sociale"_s, { 3, 0.3f } },
        { u"Net imp."_s, { 4, 0.3f } }, { u"I. R. G."_s, { 5, 0.5f } },
        { u"Net à payer"_s, { 6, 0.2f } } };
    // Each amount column c is anchored on boundary c + 1 minus 0.4, the right edge of its own
    // column. For example, "Sal. poste" ends at 9.5 - 0.4 = 9.1.
    layout.rows.cells = { { 0, { 0, 0.2f } }, { 1, { 1, 0.1f } }, { 2, { 3, -0.4f }, true },
        { 3, { 4, -0.4f }, true }, { 4, { 5, -0.4f }, true }, { 5, { 6, -0.4f }, true },
        { 6, { 7, -0.4f }, true } };
    return layout;
}

int DrawNetStatementHeader(Printout& out, const QString& periodCaption)
{
    const ListLayout layout = netStatementLayout(periodCaption);
    return DrawListHeader(out, layout, ListPositions(out, layout));
}

int DrawDetailedStatementHeader(Printout& out, const QString& periodCaption)
{
    const ListLayout layout = detailedStatementLayout(periodCaption);
    return DrawListHeader(out, layout, ListPositions(out, layout));
}

void PrintNetStatement(Printout& out, const ReportTable& statement, const QString& periodCaption)
{
    PrintList(out, netStatementLayout(periodCaption), statement);
}

void PrintDetailedStatement(
    Printout& out, const ReportTable& statement, const QString& periodCaption)
{
    PrintList(out, detailedStatementLayout(periodCaption), statement);
}

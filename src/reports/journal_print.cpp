/*
 * Describes the printed journal as a ListLayout for PrintList. Seven boundaries give six columns,
 * heading rows get their own font and extra space, and net rows get a rule under them.
 */
#include "journal_print.h"

using namespace Qt::StringLiterals;

ListLayout journalLayout(const QString& periodCaption)
{
    ListLayout layout;
    // x0, x1, x2, x3, x4, x6, x7
    layout.boundaries = { 1.2f, 2.5f, 11, 13.5f, 15, 17.5f, 20 };
    layout.bandTop = { 7 };
    layout.headerTexts = {
        { u"JOURNAL DE PAIE"_s, { 0, 0 }, { 5 }, ReportFont::ReportTitle },
        { periodCaption, { 5, 0 }, { 5 }, ReportFont::ListText },
    };
    layout.columnTitles = { { u"Code"_s, { 0, 0.2f } }, { u"L  I  B  E  L  L  E"_s, { 1, 2 } },
        { u"Base/Nbre"_s, { 2, 0.2f } }, { u"Taux"_s, { 3, 0.2f } }, { u"Gains"_s, { 4, 1 } },
        { u"Retenues"_s, { 5, 0.5f } } };
    layout.firstRowGap = 0.4f;

    // Table column 0 (matricule and name) has no cell here, so it prints only on heading rows;
    // columns 3 to 6 are amounts right-aligned 0.4 cm left of the next boundary.
    layout.rows.cells = { { 1, { 0, 0.3f } }, { 2, { 1, 0.3f } }, { 3, { 3, -0.4f }, true },
        { 4, { 4, -0.4f }, true }, { 5, { 5, -0.4f }, true }, { 6, { 6, -0.4f }, true } };
    RowPrint heading;
    heading.font = ReportFont::EmployeeHeading;
    heading.cells = { { 0, { 1, 0.3f } } };
    heading.extraAdvance = 0.2f;
    layout.rowsOfKind[RowKind::Heading] = heading;
    // The net row copies the ordinary cells and adds a default RuleUnder: height 0, so a one-pixel
    // line at the next row's y.
    RowPrint net = layout.rows;
    net.under = RuleUnder {};
    layout.rowsOfKind[RowKind::Total] = net;

    // In printer pixels; PrintList also breaks when the next employee would run past the sheet.
    layout.breakMargin = 500;
    layout.breakOnlyAfter = RowKind::Total;
    // The last net row's line already closes the table; the separator under it stays open.
    layout.endShift = -0.6f;
    layout.endHorizontal = false;
    return layout;
}

void PrintJournal(Printout& out, const ReportTable& journal, const QString& periodCaption)
{
    PrintList(out, journalLayout(periodCaption), journal);
}

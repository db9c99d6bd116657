/*
 * Turns any ReportTable into a printed list layout sized from its screen column widths, then
 * prints it directly or through the print dialog. Column widths become boundaries spread over 19
 * layout units starting at 1. The titles come from the column titles, and each column's alignment
 * picks where its cells are anchored.
 */
#include "table_print.h"

#include "print_job.h"

#include <algorithm>

ListLayout tableLayout(const ReportTable& table, const QString& title, const QString& caption)
{
    ListLayout layout;
    int total = 0;
    for (const ReportColumn& column : table.columns)
        total += std::max(column.width, 1);
    // The sheet's table runs from 1 to 20 layout centimetres.
    float left = 1;
    layout.boundaries.push_back(left);
    for (const ReportColumn& column : table.columns) {
        // Each column gets its share of the 19 units, and a width below 1 counts as 1. The
        // transfer widths 30, 200, 120 and 100 (total 450) give boundaries 1, 2.27, 10.71, 15.78
        // and 20.
        left += 19.0f * float(std::max(column.width, 1)) / float(std::max(total, 1));
        layout.boundaries.push_back(left);
    }
    layout.bandTop = { 6 };
    layout.headerTexts = {
        { title, { 0, 0 }, { 5 }, ReportFont::ReportTitle },
        { caption, { 0, 15 }, { 5 }, ReportFont::ListText },
    };
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const int column = int(c);
        layout.columnTitles.push_back({ table.columns[c].title.trimmed(), { column, 0.1f } });
        // Right-aligned cells end 0.4 before the next boundary; other cells start 0.1 after their
        // own boundary.
        if (table.columns[c].align == Align::Right)
            layout.rows.cells.push_back({ column, { column + 1, -0.4f }, true });
        else
            layout.rows.cells.push_back({ column, { column, 0.1f } });
    }
    // Heading and total rows reuse the body row's cells and change only the font.
    RowPrint heading = layout.rows;
    heading.font = ReportFont::EmployeeHeading;
    layout.rowsOfKind[RowKind::Heading] = heading;
    layout.rowsOfKind[RowKind::Total] = heading;
    return layout;
}

void PrintTable(
    Printout& out, const ReportTable& table, const QString& title, const QString& caption)
{
    PrintList(out, tableLayout(table, title, caption), table);
}

int printShownTable(
    Dialogs& dialogs, const ReportTable& table, const QString& title, const QString& caption)
{
    return printDocument(dialogs, [&](Printout& out) { PrintTable(out, table, title, caption); });
}

#pragma once

#include "printout.h"
#include "shell/report_table.h"

#include <map>
#include <optional>
#include <vector>

// The printed form of a list document as data: its columns, bands, header texts and how each
// kind of row is drawn. One page loop (PrintList) prints every list document from it.

// A device x: a column boundary plus an offset in layout centimetres, each converted and
// rounded on its own (x3 - PageX(0.4) is { 3, -0.4 }).
struct ColumnX {
    int boundary = 0;
    float offset = 0;
};

// A text of the page header at a fixed place; y is a sum of terms, each converted on its own.
struct HeaderText {
    QString text;
    ColumnX x;
    std::vector<float> y;
    ReportFont font = ReportFont::ListText;
};

struct ColumnTitle {
    QString text;
    ColumnX x;
    float y = 0.4f; // below the band's upper rule: a band of two lines of titles has two
};

// One cell of a row on paper: the table column it reads and where it goes; an amount is
// drawn right-aligned on the fixed pitch, its last character at x.
struct CellPrint {
    int column = 0;
    ColumnX x;
    bool amount = false;
};

struct RowPrint {
    ReportFont font = ReportFont::ListText;
    std::vector<CellPrint> cells;
    float extraAdvance = 0; // added to the running y before the row pitch
    bool lineUnder = false; // a line across the table at the next row's y
    bool skipped = false; // rows of this kind are shown on screen only
};

struct ListLayout {
    std::vector<float>
        boundaries; // the table's column boundaries, left edge first, right edge last
    std::vector<float> bandTop; // y0 of the column band, a sum of terms
    float bandHeight = 1; // from y0 to the band's lower rule, y1
    float gapAbove = 0; // from what the page already holds to y0, for a table printed below
    std::vector<HeaderText> headerTexts; // title, period caption...
    std::vector<ColumnTitle> columnTitles;
    ReportFont titleFont = ReportFont::ListText;
    float firstRowGap = 0.6f; // from the band's lower rule to the first row
    float pitch = 0.6f;

    RowPrint rows; // every kind of row unless rowsOfKind names it
    std::map<RowKind, RowPrint> rowsOfKind;

    // Page break after a row once y reaches the printable height less this many printer
    // pixels, or when the next group would run past the bottom; none: the document keeps to
    // one page. No page is started when nothing follows.
    std::optional<int> breakMargin = 200;
    // Only rows of this kind may end a page: they close a group (an employee), which is
    // then never split unless it is longer than a sheet.
    std::optional<RowKind> breakOnlyAfter;

    // The end of the document: the vertical lines stop this far above the running y (below it
    // when negative), and the horizontal line under them is drawn or not (a last row may
    // already close the table).
    float endLift = 0;
    bool endHorizontal = true;
    // The closing lines of every page: one printer pixel when 0, else bars PageX(t) wide at the
    // column boundaries and a rule PageY(t) high across.
    float closingThickness = 0;

    const RowPrint& rowPrint(RowKind kind) const;
};

// Device positions of a layout for one page; the band at bandTop unless given.
struct ListPositions {
    std::vector<int> xs;
    int y0 = 0;
    int y1 = 0;

    ListPositions(
        const Printout& out, const ListLayout& layout, std::optional<int> band = std::nullopt);
    int x(const Printout& out, ColumnX at) const;
    int left() const { return xs.front(); }
    int right() const { return xs.back(); }
};

// Draws a page header: banner, header texts (unless the table goes under what the page already
// holds), the column band and its titles. Returns the running y of the first row.
int DrawListHeader(
    Printout& out, const ListLayout& layout, const ListPositions& at, bool banner = true);

// Prints the table's rows under a header, page after page, and closes the last page's table.
// With `below`, the table goes under what the page already holds, its band gapAbove lower,
// without banner or header texts; when its first group (every row, for a one-page layout)
// does not fit there, it starts a page of its own instead. Returns the y of the line that
// closes the table.
int PrintList(Printout& out, const ListLayout& layout, const ReportTable& table,
    std::optional<int> below = std::nullopt);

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
};

struct ListLayout {
    std::vector<float>
        boundaries; // the table's column boundaries, left edge first, right edge last
    std::vector<float> bandTop; // y0 of the column band, a sum of terms
    std::vector<HeaderText> headerTexts; // title, period caption...
    std::vector<ColumnTitle> columnTitles; // in ListText at y0 + PageY(0.4)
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

    // The end of the document: the vertical lines stop this far above the running y, and the
    // horizontal line under them is drawn or not (a last row may already close the table).
    float endLift = 0;
    bool endHorizontal = true;

    const RowPrint& rowPrint(RowKind kind) const;
};

// Device positions of a layout for one job.
struct ListPositions {
    std::vector<int> xs;
    int y0 = 0;
    int y1 = 0;

    ListPositions(const Printout& out, const ListLayout& layout);
    int x(const Printout& out, ColumnX at) const;
    int left() const { return xs.front(); }
    int right() const { return xs.back(); }
};

// Draws a page header: banner, header texts, the column band and its titles. Returns the
// running y of the first row.
int DrawListHeader(Printout& out, const ListLayout& layout, const ListPositions& at);

// Prints the table's rows under a header, page after page, and closes the last page's table.
// Returns the running y at the end.
int PrintList(Printout& out, const ListLayout& layout, const ReportTable& table);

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
    std::optional<float> gap = {}; // under y0, the layout's titleGap unless given (a second line)
};

// One cell of a row on paper: the table column it reads and where it goes; an amount is
// drawn right-aligned on the fixed pitch, its last character at x.
struct CellPrint {
    int column = 0;
    ColumnX x;
    bool amount = false;
};

// A rule across the table under a row, at the next row's y lowered by `drop` horizontal
// units (PageX, as the transfer statement places it); the running y then grows by `advance`,
// a gap that a page break leaves out. A height of 0 draws a one-pixel line.
struct RuleUnder {
    float height = 0;
    float drop = 0;
    float advance = 0;
};

struct RowPrint {
    ReportFont font = ReportFont::ListText;
    std::vector<CellPrint> cells;
    float extraAdvance = 0; // added to the running y before the row pitch
    std::optional<RuleUnder> under;
    bool drawn = true; // false: the row takes no room in the table (a total box shows it)
};

// How a table is closed, at a page break and at its end: one-pixel lines when both sizes are
// 0, else bars `bar` wide (PageX) at the column boundaries and a rule `rule` high (PageY).
struct TableEdges {
    float bar = 0;
    float rule = 0;
};

// A box under the last columns of the closed table, from boundary `from` to `to`, holding a
// label and the amount of the table's last row (its total).
struct TotalBox {
    int from = 0;
    int to = 0;
    float height = 1;
    float textGap = 0.25f; // from the box's top to its texts
    QString label;
    ColumnX labelX;
    int column = 0; // of the last row, drawn right-aligned at amountX
    ColumnX amountX;
    ReportFont font = ReportFont::ListText;
};

struct ListLayout {
    std::vector<float>
        boundaries; // the table's column boundaries, left edge first, right edge last
    std::vector<float> bandTop; // y0 of the column band, a sum of terms
    float bandHeight = 1; // from y0 to the band's lower rule, y1
    // A table printed under another: its band this far under it; and, when `ownPageWhenFull`
    // and its first group (every row, for a one-page layout) does not fit there, a page of its
    // own instead, its band at bandTop under the page header.
    float gapAbove = 0;
    bool ownPageWhenFull = false;
    std::vector<HeaderText> headerTexts; // title, period caption...
    std::vector<ColumnTitle> columnTitles; // at y0 + PageY(titleGap)
    ReportFont titleFont = ReportFont::ListText;
    float titleGap = 0.4f;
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

    TableEdges edges;
    // The end of the table: the running y moves by this much (up when negative) and the table
    // is closed there, the line across drawn or not (a last row may already close it).
    float endShift = 0;
    bool endHorizontal = true;
    std::optional<TotalBox> totalBox;

    const RowPrint& rowPrint(RowKind kind) const;
};

// Device positions of a layout for one job.
struct ListPositions {
    std::vector<int> xs;
    int y0 = 0;
    int y1 = 0;

    // The band at the layout's bandTop, or gapAbove under `below` (a table that follows
    // another on its page).
    ListPositions(const Printout& out, const ListLayout& layout, std::optional<int> below = {});
    int x(const Printout& out, ColumnX at) const;
    int left() const { return xs.front(); }
    int right() const { return xs.back(); }
};

// Draws a page header: banner, header texts, the column band and its titles; the band alone
// for a table under another. Returns the running y of the first row.
int DrawListHeader(
    Printout& out, const ListLayout& layout, const ListPositions& at, bool pageHeader = true);

// Prints the table's rows under a header, page after page, and closes the last page's table.
// Given `below`, the table follows another on the same page, its band gapAbove under it (see
// ownPageWhenFull). Returns the running y at the end.
int PrintList(Printout& out, const ListLayout& layout, const ReportTable& table,
    std::optional<int> below = {});

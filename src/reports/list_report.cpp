/*
 * Runs every list document from its ListLayout. ListPositions converts the layout's centimetres
 * into device x of the boundaries and y of the column band. DrawListHeader draws the banner,
 * header texts and band. PrintList walks the table's rows and draws each one as its kind's
 * RowPrint. It starts a page only after a row that ends a group, and it closes the table with its
 * edges and an optional total box.
 */
#include "list_report.h"

#include <algorithm>
#include <limits>

namespace {

// Each term is rounded before adding, so the same total split differently can land a pixel apart;
// callers keep the split the layout gives.
int sumOfTerms(const Printout& out, const std::vector<float>& terms)
{
    int y = 0;
    for (const float term : terms)
        y += out.PageY(term);
    return y;
}

// A vertical at x from y1 to y2 and a horizontal at y from x1 to x2, as lines or as bars.
void vertical(Printout& out, const TableEdges& edges, int x, int y1, int y2)
{
    // A bar of width bar grows right from x, so it starts exactly on the boundary.
    if (edges.bar == 0)
        out.line(x, y1, x, y2);
    else
        out.fillRect(x, y1, out.PageX(edges.bar), y2 - y1);
}

void horizontal(Printout& out, const TableEdges& edges, int x1, int x2, int y)
{
    if (edges.rule == 0)
        out.line(x1, y, x2, y);
    else
        out.fillRect(x1, y, x2 - x1, out.PageY(edges.rule));
}

// The edges at every column boundary from the band down to y, and across at y.
void closeTable(
    Printout& out, const ListLayout& layout, const ListPositions& at, int y, bool across)
{
    for (const int x : at.xs)
        vertical(out, layout.edges, x, at.y0, y);
    if (across)
        horizontal(out, layout.edges, at.left(), at.right(), y);
}

void drawTotalBox(Printout& out, const ListLayout& layout, const ListPositions& at, int y,
    const ReportTable& table)
{
    // Needs a set totalBox, with from and to valid indices into the boundaries.
    const TotalBox& box = *layout.totalBox;
    const int bottom = y + out.PageY(box.height);
    for (int b = box.from; b <= box.to; ++b)
        vertical(out, layout.edges, at.xs[size_t(b)], y, bottom);
    horizontal(out, layout.edges, at.xs[size_t(box.from)], at.xs[size_t(box.to)], bottom);
    const int textY = y + out.PageY(box.textGap);
    out.text(at.x(out, box.labelX), textY, box.label, box.font);
    // An empty table still gets the box and its label, only without an amount.
    if (!table.rows.empty())
        out.DrawAmountRight(
            table.rows.back().text(size_t(box.column)), at.x(out, box.amountX), textY, box.font);
}

} // namespace

const RowPrint& ListLayout::rowPrint(RowKind kind) const
{
    const auto found = rowsOfKind.find(kind);
    // Kinds not named in rowsOfKind fall back to the layout's ordinary rows.
    return found == rowsOfKind.end() ? rows : found->second;
}

ListPositions::ListPositions(
    const Printout& out, const ListLayout& layout, std::optional<int> below)
{
    for (const float boundary : layout.boundaries)
        xs.push_back(out.PageX(boundary));
    // Following another table, the band sits gapAbove under it; otherwise at bandTop under the
    // page header.
    y0 = below ? *below + out.PageY(layout.gapAbove) : sumOfTerms(out, layout.bandTop);
    y1 = y0 + out.PageY(layout.bandHeight);
}

int ListPositions::x(const Printout& out, ColumnX at) const
{
    return xs[size_t(at.boundary)] + out.PageX(at.offset);
}

int DrawListHeader(
    Printout& out, const ListLayout& layout, const ListPositions& at, bool pageHeader)
{
    if (pageHeader) {
        out.DrawBanner();
        for (const HeaderText& h : layout.headerTexts)
            out.text(at.x(out, h.x), sumOfTerms(out, h.y), h.text, h.font);
    }
    // The band's two rules are always 0.04 cm bars, whatever edges the layout sets.
    const int rule = out.PageY(0.04f);
    out.fillRect(at.left(), at.y0, at.right() - at.left(), rule);
    out.fillRect(at.left(), at.y1, at.right() - at.left(), rule);
    for (const ColumnTitle& title : layout.columnTitles)
        out.text(at.x(out, title.x), at.y0 + out.PageY(title.gap.value_or(layout.titleGap)),
            title.text, layout.titleFont);
    return at.y1 + out.PageY(layout.firstRowGap);
}

int PrintList(
    Printout& out, const ListLayout& layout, const ReportTable& table, std::optional<int> below)
{
    const std::vector<ReportRow>& rows = table.rows;
    // Row height is the optional extra advance plus the pitch, e.g. pitch 0.6 with W = 4960 gives
    // nearbyint(0.6 × 4960 / 29.7) = 100 pixels.
    const auto height = [&](const RowPrint& print) {
        return (print.extraAdvance != 0 ? out.PageY(print.extraAdvance) : 0)
            + out.PageY(layout.pitch);
    };
    // The room a row takes, counting the gap under its rule; 0 for rows that are not drawn.
    const auto advance = [&](const ReportRow& row) {
        const RowPrint& print = layout.rowPrint(row.kind);
        if (!print.drawn)
            return 0;
        return height(print) + (print.under ? out.PageY(print.under->advance) : 0);
    };
    const auto endsGroup = [&](const ReportRow& row) {
        // Without breakOnlyAfter every row ends a group, so a page may break after any row.
        return !layout.breakOnlyAfter || row.kind == *layout.breakOnlyAfter;
    };

    // Estimates where the first group would end under the previous table. Without breakMargin the
    // loop never breaks, so it measures every row. If that passes the sheet's height, the table
    // moves to a fresh page with a full header.
    if (below && layout.ownPageWhenFull) {
        int first = *below + out.PageY(layout.gapAbove) + out.PageY(layout.bandHeight)
            + out.PageY(layout.firstRowGap) + std::max(0, out.PageY(layout.endShift));
        for (const ReportRow& row : rows) {
            first += advance(row);
            if (layout.breakMargin && endsGroup(row))
                break;
        }
        if (first > out.height()) {
            out.newPage();
            below.reset();
        }
    }
    ListPositions at(out, layout, below);
    // The page header is drawn only when the table does not follow another one.
    int y = DrawListHeader(out, layout, at, !below);
    // The gap under the last row's rule: a page closes above it, on the rule.
    int gap = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        const RowPrint& print = layout.rowPrint(row.kind);
        if (print.drawn) {
            // gap reset so that only the rule under the last drawn row is stepped back over at a
            // break.
            gap = 0;
            for (const CellPrint& cell : print.cells) {
                const QString text = row.text(size_t(cell.column));
                const int x = at.x(out, cell.x);
                if (cell.amount) {
                    out.DrawAmountRight(text, x, y, print.font);
                    continue;
                }
                if (text.isEmpty())
                    continue;
                // A long text runs on across empty cells, and stops short of a filled one.
                int limit = std::numeric_limits<int>::max();
                for (const CellPrint& other : print.cells) {
                    const QString next = row.text(size_t(other.column));
                    if (next.isEmpty())
                        continue;
                    // An amount is right-aligned at its x, so the text stops at its left edge,
                    // which amountLeft computes.
                    const int left = other.amount ? out.amountLeft(next, at.x(out, other.x))
                                                  : at.x(out, other.x);
                    // Only filled cells to the right of this text can cut it short.
                    if (left > x)
                        limit = std::min(limit, left);
                }
                if (limit == std::numeric_limits<int>::max())
                    out.text(x, y, text, print.font);
                else
                    out.text(x, y, text, print.font, limit);
            }
            y += height(print);
            if (print.under) {
                const RuleUnder& under = *print.under;
                const TableEdges rule { 0, under.height };
                horizontal(out, rule, at.left(), at.right(), y + out.PageX(under.drop));
                gap = out.PageY(under.advance);
                y += gap;
            }
        }
        // Without breakMargin the list keeps to one page; otherwise only group-ending rows are
        // break points.
        if (!layout.breakMargin || !endsGroup(row))
            continue;

        // A page is started only for a group that follows, and also when that group would
        // run past the bottom of the sheet, so no group is cut at the sheet's edge.
        int nextGroup = 0;
        // Measures the following group up to and including the row that ends it.
        size_t next = i + 1;
        for (; next < rows.size(); ++next) {
            nextGroup += advance(rows[next]);
            if (endsGroup(rows[next]))
                break;
        }
        // Nothing follows this group, so no page is started after it.
        if (next == rows.size())
            continue;
        // Breaks when y is within breakMargin of the bottom or the next group would overflow. The
        // table is closed at y - gap, on the last rule, not below its gap.
        if (y >= out.height() - *layout.breakMargin || y + nextGroup > out.height()) {
            closeTable(out, layout, at, y - gap, true);
            out.newPage();
            // The new page's positions come from bandTop again, and the full header is redrawn.
            at = ListPositions(out, layout);
            y = DrawListHeader(out, layout, at);
        }
    }
    // endShift is applied once, at the very end; a negative value pulls the closing edges up onto
    // an existing rule.
    y += out.PageY(layout.endShift);
    closeTable(out, layout, at, y, layout.endHorizontal);
    if (layout.totalBox)
        drawTotalBox(out, layout, at, y, table);
    return y;
}

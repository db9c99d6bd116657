#include "list_report.h"

#include <algorithm>

namespace {

int sumOfTerms(const Printout& out, const std::vector<float>& terms)
{
    int y = 0;
    for (const float term : terms)
        y += out.PageY(term);
    return y;
}

// Lines (or bars) at every column boundary from the band down to y, and across at y.
void closeTable(
    Printout& out, const ListLayout& layout, const ListPositions& at, int y, bool horizontal)
{
    if (layout.closingThickness == 0) {
        for (const int x : at.xs)
            out.line(x, at.y0, x, y);
        if (horizontal)
            out.line(at.left(), y, at.right(), y);
        return;
    }
    const int bar = out.PageX(layout.closingThickness);
    for (const int x : at.xs)
        out.fillRect(x, at.y0, bar, y - at.y0);
    if (horizontal)
        out.fillRect(at.left(), y, at.right() - at.left(), out.PageY(layout.closingThickness));
}

} // namespace

const RowPrint& ListLayout::rowPrint(RowKind kind) const
{
    const auto found = rowsOfKind.find(kind);
    return found == rowsOfKind.end() ? rows : found->second;
}

ListPositions::ListPositions(const Printout& out, const ListLayout& layout, std::optional<int> band)
{
    for (const float boundary : layout.boundaries)
        xs.push_back(out.PageX(boundary));
    y0 = band ? *band : sumOfTerms(out, layout.bandTop);
    y1 = y0 + out.PageY(layout.bandHeight);
}

int ListPositions::x(const Printout& out, ColumnX at) const
{
    return xs[size_t(at.boundary)] + out.PageX(at.offset);
}

int DrawListHeader(Printout& out, const ListLayout& layout, const ListPositions& at, bool banner)
{
    if (banner) {
        out.DrawBanner();
        for (const HeaderText& h : layout.headerTexts)
            out.text(at.x(out, h.x), sumOfTerms(out, h.y), h.text, h.font);
    }
    const int rule = out.PageY(0.04f);
    out.fillRect(at.left(), at.y0, at.right() - at.left(), rule);
    out.fillRect(at.left(), at.y1, at.right() - at.left(), rule);
    for (const ColumnTitle& title : layout.columnTitles)
        out.text(at.x(out, title.x), at.y0 + out.PageY(title.y), title.text, layout.titleFont);
    return at.y1 + out.PageY(layout.firstRowGap);
}

int PrintList(
    Printout& out, const ListLayout& layout, const ReportTable& table, std::optional<int> below)
{
    std::vector<const ReportRow*> rows;
    rows.reserve(table.rows.size());
    for (const ReportRow& row : table.rows)
        if (!layout.rowPrint(row.kind).skipped)
            rows.push_back(&row);
    const auto advance = [&](const ReportRow& row) {
        const RowPrint& print = layout.rowPrint(row.kind);
        return (print.extraAdvance != 0 ? out.PageY(print.extraAdvance) : 0)
            + out.PageY(layout.pitch);
    };
    const auto endsGroup = [&](const ReportRow& row) {
        return !layout.breakOnlyAfter || row.kind == *layout.breakOnlyAfter;
    };

    std::optional<int> band;
    if (below) {
        band = *below + out.PageY(layout.gapAbove);
        int first = out.PageY(layout.bandHeight) + out.PageY(layout.firstRowGap)
            - std::min(0, out.PageY(layout.endLift));
        for (const ReportRow* row : rows) {
            first += advance(*row);
            if (layout.breakMargin && endsGroup(*row))
                break;
        }
        if (*band + first > out.height()) {
            out.newPage();
            band.reset();
        }
    }
    ListPositions at(out, layout, band);
    int y = DrawListHeader(out, layout, at, !band);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = *rows[i];
        const RowPrint& print = layout.rowPrint(row.kind);
        for (const CellPrint& cell : print.cells) {
            const QString text = row.text(size_t(cell.column));
            const int x = at.x(out, cell.x);
            if (cell.amount)
                out.DrawAmountRight(text, x, y, print.font);
            else if (!text.isEmpty())
                out.text(x, y, text, print.font);
        }
        y += advance(row);
        if (print.lineUnder)
            out.line(at.left(), y, at.right(), y);
        if (!layout.breakMargin || !endsGroup(row))
            continue;

        // A page is started only for a group that follows, and also when that group would
        // run past the bottom of the sheet, so no group is cut at the sheet's edge.
        int nextGroup = 0;
        size_t next = i + 1;
        for (; next < rows.size(); ++next) {
            nextGroup += advance(*rows[next]);
            if (endsGroup(*rows[next]))
                break;
        }
        if (next == rows.size())
            continue;
        if (y >= out.height() - *layout.breakMargin || y + nextGroup > out.height()) {
            closeTable(out, layout, at, y, true);
            out.newPage();
            at = ListPositions(out, layout);
            y = DrawListHeader(out, layout, at);
        }
    }
    const int end = y - out.PageY(layout.endLift);
    closeTable(out, layout, at, end, layout.endHorizontal);
    return end;
}

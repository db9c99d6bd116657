#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A colour as 0xRRGGBB, kept free of any painting library.
using Rgb = quint32;
constexpr Rgb rgb(int r, int g, int b)
{
    return (Rgb(r) << 16) | (Rgb(g) << 8) | Rgb(b);
}

enum class Align { Left, Right, Centre };

// What a row is, so a printer and an exporter can style it without reading its texts.
enum class RowKind {
    Detail, // an ordinary row of the document
    Heading, // opens a group (an employee of the journal)
    Complement, // the complement text under a detail row
    Total, // a total or net row
    Separator, // an empty row between groups or before the totals
    Titles, // a further line of column titles kept as a row of the list (the DAS's second)
};

struct ReportColumn {
    QString title;
    int width = 100; // on-screen pixels
    Align align = Align::Left;
};

struct ReportCell {
    QString text;
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
};

struct ReportRow {
    std::vector<ReportCell> cells;
    std::optional<Rgb> foreground; // the whole row's text colour, unless a cell sets its own
    RowKind kind = RowKind::Detail;

    QString text(size_t column) const
    {
        return column < cells.size() ? cells[column].text : QString();
    }
    void setBackground(Rgb colour)
    {
        for (ReportCell& cell : cells)
            cell.background = colour;
    }
};

// What a builder produces and a list view shows; a print or an export of the document reads
// the table the window last showed.
struct ReportTable {
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;

    void addColumn(const QString& title, int width, Align align = Align::Left)
    {
        columns.push_back({ title, width, align });
    }
    // Adds a row of texts (missing cells read as empty) and returns it for colouring.
    ReportRow& addRow(const QStringList& texts, RowKind kind = RowKind::Detail)
    {
        ReportRow row;
        row.kind = kind;
        row.cells.reserve(size_t(texts.size()));
        for (const QString& t : texts)
            row.cells.push_back({ t, std::nullopt, std::nullopt });
        rows.push_back(std::move(row));
        return rows.back();
    }
    // A row with every cell empty, as wide as the table.
    ReportRow& addEmptyRow(RowKind kind = RowKind::Separator)
    {
        return addRow(QStringList(qsizetype(columns.size())), kind);
    }
    QString text(size_t row, size_t column) const
    {
        return row < rows.size() ? rows[row].text(column) : QString();
    }
};

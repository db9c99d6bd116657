/*
 * Shows a ReportTable in a read-only table view that selects one whole row at a time, through a
 * model that reads the stored table directly. setTable replaces the columns and rows and applies
 * the widths from the columns. setRows and appendRow keep the columns, and so the widths the
 * operator set. Clicking or activating a row emits rowChosen; moving the current row emits
 * currentRowChanged.
 */
#include "report_view.h"

#include "colour.h"

#include <QHeaderView>

namespace {

Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    // Align::Left and any other value end up left-aligned.
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

void ReportTableModel::setTable(ReportTable table)
{
    // A reset makes attached views drop their indexes and selection and read the row and column
    // counts again.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void ReportTableModel::setRows(std::vector<ReportRow> rows)
{
    beginResetModel();
    m_table.rows = std::move(rows);
    endResetModel();
}

void ReportTableModel::appendRow(ReportRow row)
{
    const int at = int(m_table.rows.size());
    // Inserting at the end index tells views of one new row, so the existing selection and scroll
    // position stay.
    beginInsertRows({}, at, at);
    m_table.rows.push_back(std::move(row));
    endInsertRows();
}

int ReportTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.columns.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const
{
    // A row may have fewer cells than the table has columns. A missing cell shows empty text, no
    // tooltip and no colours.
    if (!index.isValid() || size_t(index.row()) >= m_table.rows.size())
        return {};
    const ReportRow& row = m_table.rows[size_t(index.row())];
    const size_t column = size_t(index.column());
    const ReportCell* cell = column < row.cells.size() ? &row.cells[column] : nullptr;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell ? cell->text : QString();
    case Qt::ToolTipRole:
        // A column too narrow for its text still shows all of it under the pointer.
        if (cell && !cell->text.trimmed().isEmpty())
            return cell->text.trimmed();
        return {};
    case Qt::TextAlignmentRole:
        return column < m_table.columns.size() ? QVariant(toQt(m_table.columns[column].align))
                                               : QVariant();
    case Qt::BackgroundRole:
        if (cell && cell->background)
            return toQColor(*cell->background);
        return {};
    // Colour precedence is the cell's foreground, then the row's, then the view's default: a red
    // row with one blue cell shows that cell in blue.
    case Qt::ForegroundRole:
        if (cell && cell->foreground)
            return toQColor(*cell->foreground);
        if (row.foreground)
            return toQColor(*row.foreground);
        return {};
    default:
        return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header is hidden, so only column headers return anything.
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_table.columns.size())
        return {};
    const ReportColumn& column = m_table.columns[size_t(section)];
    if (role == Qt::DisplayRole)
        return column.title;
    if (role == Qt::ToolTipRole)
        return column.title.trimmed();
    if (role == Qt::TextAlignmentRole)
        return QVariant(toQt(column.align));
    return {};
}

ReportView::ReportView(const QString& accessibleName, QWidget* parent) : QTableView(parent)
{
    setAccessibleName(accessibleName);
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows are as high as the font plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // The widths are where a list starts: the operator widens a column by dragging its edge,
    // or fits it to its texts with a double click there.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(24);
    // Both a click and an activation, such as Enter or a double click, report the chosen row. The
    // row is checked against rowCount before it is emitted.
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < rowCount())
            emit rowChosen(index.row());
    });
    connect(this, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < rowCount())
            emit rowChosen(index.row());
    });
    // currentRowChanged also fires when the arrow keys move the current row, not only on clicks.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            if (current.isValid() && current.row() < rowCount())
                emit currentRowChanged(current.row());
        });
}

void ReportView::setTable(ReportTable table)
{
    m_model.setTable(std::move(table));
    applyWidths();
}

void ReportView::setRows(std::vector<ReportRow> rows)
{
    m_model.setRows(std::move(rows));
}

void ReportView::appendRow(const QStringList& texts)
{
    // The appended row is a Detail row with no colours; its cell count follows the texts given,
    // not the columns.
    ReportRow row;
    for (const QString& t : texts)
        row.cells.push_back({ t, std::nullopt, std::nullopt });
    m_model.appendRow(std::move(row));
}

void ReportView::setBackground(Rgb colour)
{
    QPalette p = palette();
    // The Base colour fills the empty area and every cell that sets no background of its own.
    p.setColor(QPalette::Base, toQColor(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

void ReportView::chooseRow(int row)
{
    // An out-of-range row is ignored. A valid one is selected and then reported as if it had been
    // clicked.
    if (row < 0 || row >= rowCount())
        return;
    selectRow(row);
    emit rowChosen(row);
}

void ReportView::applyWidths()
{
    // Only setTable calls this, so a setRows refresh keeps any width the operator dragged.
    const auto& columns = m_model.table().columns;
    for (size_t i = 0; i < columns.size(); ++i)
        setColumnWidth(int(i), columns[i].width);
}

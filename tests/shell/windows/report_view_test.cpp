/*
 * Fills a ReportView with a two-column table and checks the tooltips of cells, of an empty row and
 * of a header. It then drags a header edge with the mouse on a shown window to check that a column
 * widens interactively.
 */
#include "shell/report_view.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ReportView, EveryCellShowsItsWholeTextAsATooltipAndColumnsWidenByDragging)
{
    ReportView view(u"Rubriques"_s);
    ReportTable table;
    table.addColumn(u"Code"_s, 60);
    // The padded title's tooltip is expected trimmed to "R U B R I Q U E", without its leading and
    // trailing spaces.
    table.addColumn(u"          R U B R I Q U E "_s, 100);
    table.addRow({ u"110"_s, u"HEURES SUPPLEMENTAIRES 50 %"_s });
    table.addEmptyRow();
    view.setTable(table);
    QAbstractItemModel* model = view.model();
    EXPECT_EQ(
        model->index(0, 1).data(Qt::ToolTipRole).toString(), u"HEURES SUPPLEMENTAIRES 50 %"_s);
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), u"110"_s);
    // An empty row's cell has no tooltip value at all, not an empty string.
    EXPECT_FALSE(model->index(1, 1).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(
        model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), u"R U B R I Q U E"_s);

    // The operator drags the right edge of the designation's header.
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QHeaderView* header = view.horizontalHeader();
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Interactive);
    // The edge is the last pixel of column 1 in viewport coordinates, 0 to 60 for column 0 plus
    // 100 minus 1. Dragging it 80 pixels right takes the width from 100 to 180 and leaves column 0
    // at 60.
    const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    const int middle = header->height() / 2;
    QWidget* handle = header->viewport();
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(edge, middle));
    QTest::mouseMove(handle, QPoint(edge + 40, middle));
    QTest::mouseMove(handle, QPoint(edge + 80, middle));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(edge + 80, middle));
    EXPECT_EQ(view.columnWidth(1), 180);
    EXPECT_EQ(view.columnWidth(0), 60);
}

} // namespace

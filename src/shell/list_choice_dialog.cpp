/*
 * Shows the list in a ReportView, records the row the view reports as chosen and accepts the
 * dialog at once; any other way of closing it leaves choice empty.
 */
#include "list_choice_dialog.h"

#include "report_view.h"
#include "ui_fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

ListChoiceDialog::ListChoiceDialog(const QString& title, const ReportTable& list, QWidget* parent)
    : QDialog(parent)
{
    LoadUiFonts();
    setWindowTitle(title);
    setAccessibleName(title);
    resize(920, 500);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Half of the 920 x 500 size is taken off the screen centre so the dialog sits centred on the
    // primary screen.
    move(screen.center() - QPoint(460, 250));

    m_list = new ReportView(title, this);
    m_list->setTable(list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    connect(m_list, &ReportView::rowChosen, this, [this](int row) {
        m_choice = row;
        accept();
    });
}

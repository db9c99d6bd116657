/*
 * Lays out one list tab top to bottom: title, optional period line, the list with its optional
 * side panel, then the button row. No button is connected here; the owner of the tab does that.
 */
#include "list_tab.h"

#include "module_window.h"
#include "report_view.h"
#include "widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ListTab::ListTab(const Options& options, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    ModuleWindow::addTitle(layout, options.title);
    if (options.period)
        ModuleWindow::addPeriodLine(layout, *options.period);
    m_list = new ReportView(options.listName);
    m_list->setBackground(options.background);
    auto* middle = new QHBoxLayout;
    // Stretch 1 gives the list all spare width; the side panel keeps its own size, held to the
    // top.
    middle->addWidget(m_list, 1);
    if (options.side)
        middle->addWidget(options.side, 0, Qt::AlignTop);
    // The middle row takes the spare height, which keeps the buttons at the bottom.
    layout->addLayout(middle, 1);

    m_print = captioned<QPushButton>(u"Imprimer"_s);
    m_show = captioned<QPushButton>(u"Afficher"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(m_show);
    layout->addLayout(buttons);
}

#include "list_tab.h"

#include "csv_export.h"
#include "module_window.h"
#include "report_view.h"
#include "session.h"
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
    m_controls = new QHBoxLayout;
    layout->addLayout(m_controls);

    m_list = new ReportView(options.listName);
    m_list->setBackground(options.background);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_list, 1);
    if (options.side)
        middle->addWidget(options.side, 0, Qt::AlignTop);
    layout->addLayout(middle, 1);

    m_print = captioned<QPushButton>(u"Imprimer"_s);
    m_show = captioned<QPushButton>(u"Afficher"_s);
    m_buttons = new QHBoxLayout;
    m_buttons->addWidget(m_print);
    m_buttons->addStretch();
    m_buttons->addWidget(m_show);
    layout->addLayout(m_buttons);
}

QPushButton* ListTab::addExportButton(Session& session, std::function<QString()> proposedName)
{
    QPushButton* button = addButton(u"Exporter…"_s);
    connect(button, &QPushButton::clicked, this,
        [this, &session, proposedName] { exportList(session, m_list->table(), proposedName()); });
    return button;
}

QPushButton* ListTab::addButton(const QString& caption)
{
    auto* button = captioned<QPushButton>(caption);
    m_buttons->insertWidget(m_buttons->indexOf(m_show), button);
    return button;
}

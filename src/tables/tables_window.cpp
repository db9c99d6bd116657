#include "tables_window.h"

#include "personnel_tab.h"
#include "rubric_tab.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb kWindowBackground = rgb(198, 243, 238);
constexpr Rgb kRubricListBackground = rgb(199, 242, 197);
constexpr Rgb kPersonnelListBackground = rgb(239, 225, 199);

// "Imprimer" (no action) on the left, "Afficher" on the right.
QHBoxLayout* listButtons(QPushButton** show)
{
    auto* print = captioned<QPushButton>(u"Imprimer"_s);
    *show = captioned<QPushButton>(u"Afficher"_s);
    auto* row = new QHBoxLayout;
    row->addWidget(print);
    row->addStretch();
    row->addWidget(*show);
    return row;
}

} // namespace

TablesWindow::TablesWindow(Session& session, QWidget* parent)
    : ModuleWindow(session, u"Tables des rubriques et du personnel..."_s, kWindowBackground, parent)
{
    m_rubricTab = new RubricTab(session);
    addTab(m_rubricTab, u" MISE A JOUR DES RUBRIQUES"_s);
    addTab(buildRubricListTab(), u" LISTE DES RUBRIQUES"_s);
    m_personnelTab = new PersonnelTab(session);
    addTab(m_personnelTab, u" MISE A JOUR DU PERSONNEL"_s);
    addTab(buildPersonnelListTab(), u" LISTE DU PERSONNEL"_s);
    addCloseTab();

    m_rubricTab->FillRubricList();
    m_personnelTab->InitPersonnelTab();
    m_personnelListSort->setOrder(EmployeeOrder::ByMatricule);
}

QWidget* TablesWindow::buildRubricListTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    addTitle(layout, u"LISTE DES RUBRIQUES"_s);
    m_rubricList = new ReportView(u"Liste des rubriques"_s);
    m_rubricList->setBackground(kRubricListBackground);
    m_rubricList->setTable(rubricListColumns(RubricListKind::ListTab));
    layout->addWidget(m_rubricList, 1);
    QPushButton* show;
    layout->addLayout(listButtons(&show));
    connect(show, &QPushButton::clicked, this,
        [this] { FillRubricList(m_rubricList, session(), RubricListKind::ListTab); });
    return page;
}

QWidget* TablesWindow::buildPersonnelListTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    addTitle(layout, u"LISTE DU PERSONNEL"_s);
    m_personnelList = new ReportView(u"Liste du personnel"_s);
    m_personnelList->setBackground(kPersonnelListBackground);
    m_personnelList->setTable(personnelListColumns());
    m_personnelListSort = new SortOptions;
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_personnelList, 1);
    middle->addWidget(m_personnelListSort, 0, Qt::AlignTop);
    layout->addLayout(middle, 1);
    QPushButton* show;
    layout->addLayout(listButtons(&show));
    connect(show, &QPushButton::clicked, this, &TablesWindow::FillPersonnelList);
    return page;
}

void TablesWindow::FillPersonnelList()
{
    m_personnelList->setTable(personnelList(session(), m_personnelListSort->order()));
}

void OpenTablesWindow(Session& session, int tab, QWidget* parent)
{
    TablesWindow window(session, parent);
    window.run(tab);
}

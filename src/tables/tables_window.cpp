/*
 * Builds the reference-tables window from four tabs and a closing tab, and wires the show and
 * print buttons of the two list tabs. Each list tab starts with its column headers only and is
 * filled when its show button is clicked. Printing takes whatever table the list holds at that
 * moment. The constructor depends on build order: buildPersonnelListTab creates the sort options
 * that are set to matricule order at the end.
 */
#include "tables_window.h"

#include "personnel_tab.h"
#include "reports/table_print.h"
#include "rubric_tab.h"
#include "shell/list_tab.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/widgets.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb kWindowBackground = rgb(198, 243, 238);
constexpr Rgb kRubricListBackground = rgb(199, 242, 197);
constexpr Rgb kPersonnelListBackground = rgb(239, 225, 199);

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

    // The rubric form's list is filled at opening, while both list tabs stay empty until their
    // show button is clicked.
    m_rubricTab->FillRubricList();
    m_personnelTab->InitPersonnelTab();
    // m_personnelListSort exists only once buildPersonnelListTab has run, so this line must stay
    // after the addTab calls.
    m_personnelListSort->setOrder(EmployeeOrder::ByMatricule);
}

QWidget* TablesWindow::buildRubricListTab()
{
    auto* tab = new ListTab(
        { u"LISTE DES RUBRIQUES"_s, u"Liste des rubriques"_s, kRubricListBackground });
    m_rubricList = tab->list();
    m_rubricList->setTable(rubricListColumns(RubricListKind::ListTab));
    connect(tab->showButton(), &QPushButton::clicked, this,
        [this] { FillRubricList(m_rubricList, session(), RubricListKind::ListTab); });
    printOnClick(tab->printButton(), m_rubricList, u"LISTE DES RUBRIQUES"_s);
    return tab;
}

QWidget* TablesWindow::buildPersonnelListTab()
{
    m_personnelListSort = new SortOptions;
    auto* tab = new ListTab({ u"LISTE DU PERSONNEL"_s, u"Liste du personnel"_s,
        kPersonnelListBackground, nullptr, m_personnelListSort });
    m_personnelList = tab->list();
    m_personnelList->setTable(personnelListColumns());
    connect(tab->showButton(), &QPushButton::clicked, this, &TablesWindow::FillPersonnelList);
    printOnClick(tab->printButton(), m_personnelList, u"LISTE DU PERSONNEL"_s);
    return tab;
}

void TablesWindow::printOnClick(QPushButton* button, const ReportView* list, const QString& title)
{
    // The lists print as the screen shows them, after "Afficher".
    connect(button, &QPushButton::clicked, this, [this, list, title] {
        // The list is captured as a pointer and read at click time. The print therefore matches
        // the latest fill, titled with the session period's caption.
        printShownTable(session().dialogs(), list->table(), title, session().period.caption());
    });
}

void TablesWindow::FillPersonnelList()
{
    // The order is read from the sort options at each click, so a changed option applies from the
    // next show.
    m_personnelList->setTable(personnelList(session(), m_personnelListSort->order()));
}

void OpenTablesWindow(Session& session, int tab, QWidget* parent)
{
    // The window lives on the stack and is destroyed as soon as run returns.
    TablesWindow window(session, parent);
    window.run(tab);
}

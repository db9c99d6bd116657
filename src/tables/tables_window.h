#pragma once

#include "shell/module_window.h"

class PersonnelTab;
class QPushButton;
class QString;
class ReportView;
class RubricTab;
class SortOptions;

// The window of the reference tables: rubric form, rubric list, personnel form, personnel
// list and the closing tab.
class TablesWindow : public ModuleWindow {
    Q_OBJECT
public:
    explicit TablesWindow(Session& session, QWidget* parent = nullptr);

    // The personnel list tab's "Afficher": every employee in the order of its sort options.
    void FillPersonnelList();

    RubricTab* rubricTab() const { return m_rubricTab; }
    ReportView* rubricListView() const { return m_rubricList; }
    PersonnelTab* personnelTab() const { return m_personnelTab; }
    ReportView* personnelListView() const { return m_personnelList; }
    SortOptions* personnelListSort() const { return m_personnelListSort; }

private:
    QWidget* buildRubricListTab();
    void printOnClick(QPushButton* button, const ReportView* list, const QString& title);
    QWidget* buildPersonnelListTab();

    RubricTab* m_rubricTab;
    ReportView* m_rubricList = nullptr;
    PersonnelTab* m_personnelTab;
    ReportView* m_personnelList = nullptr;
    SortOptions* m_personnelListSort = nullptr;
};

// Opens the tables window on the tab; returns when it is closed.
void OpenTablesWindow(Session& session, int tab, QWidget* parent = nullptr);

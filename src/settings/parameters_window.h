#pragma once

#include "settings/parameters.h"
#include "shell/module_window.h"

class QCheckBox;
class QLineEdit;
class ReportView;

// The parameters window: the employer record, the payroll-mass parameters and the two
// application check boxes, on one tab before the closing tab.
class ParametersWindow : public ModuleWindow {
    Q_OBJECT
public:
    explicit ParametersWindow(Session& session, QWidget* parent = nullptr);

    // Refills the list from Fparms and sets the check boxes from its last row.
    void RefreshParameterList();
    // "Valider": checks the form, then stores the employer and the parameter.
    void SaveParameters();
    // "Supprimer": deletes the parameter of the order number typed, without asking.
    void DeleteParameter();

    ReportView* list() const { return m_list; }

private:
    QWidget* buildParametersTab();
    void showRow(int row);
    void clearEntry();

    ParameterList m_shown;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_company = nullptr;
    QLineEdit* m_address = nullptr;
    ReportView* m_list = nullptr;
    QLineEdit* m_order = nullptr;
    QLineEdit* m_parameter = nullptr;
    QLineEdit* m_rate = nullptr;
    QCheckBox* m_monthly = nullptr;
    QCheckBox* m_annual = nullptr;
};

// Opens the parameters window on the given tab and returns once it is closed.
void ShowParametersWindow(Session& session, int tab, QWidget* parent = nullptr);

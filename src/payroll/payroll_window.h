/*
 * Declares the payroll module window as a ModuleWindow subclass whose widgets are held per tab in
 * five plain structs of pointers, one each for elements, calculation, blocking, transfer and
 * backup; the close tab has no struct. Each tab has a private build function that returns its
 * page, and the private handlers are grouped by the same tabs. Other code reaches the widgets only
 * through the const accessors.
 */
#pragma once

#include "shell/module_window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ReportView;

// The monthly payroll window: pay elements, calculation with the on-screen payslip, blocked
// pays, transfer of the previous month, backup of the year, and " Fermer".
class PayrollWindow : public ModuleWindow {
    Q_OBJECT
public:
    // Numbered from ElementsTab = 0 to CloseTab = 5; OpenPayrollWindow receives one of these
    // values as its int tab.
    enum Tab { ElementsTab, CalculationTab, BlockingTab, TransferTab, BackupTab, CloseTab };

    PayrollWindow(Session& session, QWidget* parent = nullptr);

    struct Elements {
        QComboBox* matricule;
        QLineEdit* nom;
        QLineEdit* prenom;
        QLineEdit* code;
        QLineEdit* label;
        QLineEdit* complement;
        QLineEdit* base;
        QLineEdit* rate;
        QLineEdit* amount;
        QPushButton* save;
        QPushButton* remove;
        ReportView* elements;
        ReportView* rubrics;
    };
    struct Calculation {
        QComboBox* matricule;
        QLineEdit* nom;
        QLineEdit* prenom;
        QGroupBox* status;
        QProgressBar* employeeBar;
        QPushButton* show;
        QPushButton* calculate;
        ReportView* payslip;
        QLabel* socialSecurityBase;
        QLabel* net;
        QProgressBar* runBar;
        QPushButton* calculateAll;
        QLabel* runStatus;
    };
    struct Blocking {
        QComboBox* matricule;
        QLineEdit* name;
        QLineEdit* reason;
        QPushButton* block;
        QPushButton* showList;
        QPushButton* unblock;
        ReportView* blocked;
    };
    struct Transfer {
        QProgressBar* bar;
        QLabel* file;
        QPushButton* start;
    };
    struct Backup {
        QGroupBox* frame;
        QProgressBar* bar;
        QPushButton* start;
    };
    // Const references: callers cannot reseat the pointers, but the widgets they point to are not
    // const and can still be driven.
    const Elements& elements() const { return m_elements; }
    const Calculation& calculation() const { return m_calculation; }
    const Blocking& blocking() const { return m_blocking; }
    const Transfer& transfer() const { return m_transfer; }
    const Backup& backup() const { return m_backup; }

    // What Enter does, by the control that has the focus.
    void enterPressed();
    void FillPayrollChoices();
    void ShowPayslip();

private:
    QWidget* buildElementsTab();
    QWidget* buildCalculationTab();
    QWidget* buildBlockingTab();
    QWidget* buildTransferTab();
    QWidget* buildBackupTab();

    void chooseElementsEmployee();
    void pickElementsEmployee();
    void chooseRubric(int row);
    void chooseElement(int row);
    void codeTyped(const QString& text);
    void labelTyped();
    void saveElement();
    void deleteElement();
    void listElements();
    void ClearElementFields();

    void chooseCalculationEmployee();
    void pickCalculationEmployee();
    void calculateOne();
    void calculateAll();

    void chooseBlockingEmployee();
    void chooseBlockedRow(int row);
    void BlockPay();
    void UnblockPay();
    void RefreshBlockedList();

    void TransferPreviousMonth();
    void BackupYear();

    // Brace-initialised, so every widget pointer is null until set; reading one through an
    // accessor before then yields null.
    Elements m_elements {};
    Calculation m_calculation {};
    Blocking m_blocking {};
    Transfer m_transfer {};
    Backup m_backup {};
};

// Opens the window on the tab and returns when it closes.
void OpenPayrollWindow(Session& session, int tab, QWidget* parent = nullptr);

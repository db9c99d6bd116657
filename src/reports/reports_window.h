#pragma once

#include "shell/module_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReportView;

// The monthly reports window: payslips (on screen and printed), pay journal, the statements,
// recapitulation, transfer and rubric lists, and " Fermer".
class ReportsWindow : public ModuleWindow {
    Q_OBJECT
public:
    enum Tab {
        PayslipTab,
        JournalTab,
        NetStatementTab,
        RecapTab,
        TransferTab,
        RubricListTab,
        DetailedStatementTab,
        CloseTab
    };

    explicit ReportsWindow(Session& session, QWidget* parent = nullptr);

    struct Payslips {
        QComboBox* matricule;
        QLineEdit* nom;
        QLineEdit* prenom;
        QPushButton* print;
        QPushButton* show;
        ReportView* payslip;
        QLabel* net;
        QCheckBox* range; // "Imprimer les matricules du:"
        QComboBox* from;
        QComboBox* to;
        QCheckBox* all; // "Imprimer tous les matricules"
    };
    struct Journal {
        QComboBox* from;
        QComboBox* to;
        QCheckBox* all;
        QPushButton* print;
        QPushButton* show;
        ReportView* journal;
    };
    const Payslips& payslips() const { return m_payslips; }
    const Journal& journal() const { return m_journal; }

    // Every matricule, in matricule order, in the five matricule lists.
    void FillMatriculeLists();
    void ShowPayslip();
    void PrintPayslips();
    void BuildJournal();
    void PrintJournal();

private:
    QWidget* buildPayslipTab();
    QWidget* buildJournalTab();
    void payslipRangeToggled(bool ticked);
    void payslipAllToggled(bool ticked);
    void payslipRangeChosen();

    Payslips m_payslips {};
    Journal m_journal {};
};

// Opens the reports window on the tab; returns when it is closed.
void OpenReportsWindow(Session& session, int tab, QWidget* parent = nullptr);

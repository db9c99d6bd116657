#pragma once

#include "shell/module_window.h"

#include <functional>

class Printout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ReportView;

// The monthly reports window: payslips (on screen and printed), pay journal, the statements,
// recapitulation, transfer and rubric lists, and " Fermer". Every control sits at its fixed
// place in its tab; every list can be exported as a CSV file.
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

    // The buttons of a list tab and its list.
    struct ListControls {
        QPushButton* print;
        QPushButton* show;
        QPushButton* exportList; // "Exporter…"
        ReportView* list;
    };
    struct Payslips {
        QComboBox* matricule;
        QLineEdit* nom;
        QLineEdit* prenom;
        QPushButton* print;
        QPushButton* show;
        QPushButton* exportList;
        ReportView* payslip;
        QLabel* net;
        QCheckBox* range; // "Imprimer les matricules du:"
        QComboBox* from;
        QComboBox* to;
        QCheckBox* all; // "Imprimer tous les matricules"
    };
    struct Journal : ListControls {
        QComboBox* from;
        QComboBox* to;
        QCheckBox* all;
    };
    struct Recap : ListControls {
        QGroupBox* status; // its caption is the status text
        QProgressBar* bar;
        ReportView* parameters;
        QPushButton* exportParameters;
        QLineEdit* salaryBase;
    };
    struct Transfer : ListControls {
        QComboBox* bank;
    };
    struct RubricList : ListControls {
        QComboBox* rubric; // labels, each with its code as item data
    };
    const Payslips& payslips() const { return m_payslips; }
    const Journal& journal() const { return m_journal; }
    const ListControls& netStatement() const { return m_net; }
    const Recap& recap() const { return m_recap; }
    const Transfer& transfer() const { return m_transfer; }
    const RubricList& rubricList() const { return m_rubricList; }
    const ListControls& detailedStatement() const { return m_detailed; }

    // Every matricule, in matricule order, in the five matricule lists.
    void FillMatriculeLists();
    void ShowPayslip();
    void PrintPayslips();
    void BuildJournal();
    void PrintJournal();
    void BuildNetStatement();
    void PrintNetStatement();
    void BuildDetailedStatement();
    void PrintDetailedStatement();
    void BuildRecap();
    void PrintRecap();
    void BuildTransferList();
    void PrintTransfer();
    void BuildRubricList();

private:
    QWidget* buildPayslipTab();
    QWidget* buildJournalTab();
    QWidget* buildNetStatementTab();
    QWidget* buildRecapTab();
    // The transfer and rubric tabs: a heading, a list to choose from, the period, the buttons
    // and the list.
    QWidget* buildChoiceTab(ListControls& controls, QComboBox*& choice, const QString& heading,
        const QString& caption, const QString& listName, const ReportTable& columns,
        Rgb background);
    QWidget* buildTransferTab();
    QWidget* buildRubricListTab();
    QWidget* buildDetailedStatementTab();
    void payslipRangeToggled(bool ticked);
    void payslipAllToggled(bool ticked);
    void payslipRangeChosen();
    // Prints the list as it stands through the print dialog.
    using PrintOfList = void (*)(Printout&, const ReportTable&, const QString& periodCaption);
    void printShown(const ReportView* list, PrintOfList print);
    // "Exporter…" saves the list as it stands, under a name made from the document's.
    void exportOnClick(QPushButton* button, ReportView* list, std::function<QString()> document);

    Payslips m_payslips {};
    Journal m_journal {};
    ListControls m_net {};
    Recap m_recap {};
    Transfer m_transfer {};
    RubricList m_rubricList {};
    ListControls m_detailed {};
    QString m_transferBank; // the bank the transfer list was last built for
    int m_rubricCode = 0; // the rubric the detail list was last built for
};

// Opens the reports window on the tab; returns when it is closed.
void OpenReportsWindow(Session& session, int tab, QWidget* parent = nullptr);

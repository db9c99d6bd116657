#pragma once

#include "annual_recap.h"
#include "das.h"
#include "filing_form.h"
#include "shell/module_window.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ReportView;

// The annual declarations window: the DAS, its filing form, the annual recapitulation, and
// " Fermer".
class AnnualWindow : public ModuleWindow {
    Q_OBJECT
public:
    enum Tab { DasTab, FilingFormTab, RecapTab, CloseTab };

    explicit AnnualWindow(Session& session, QWidget* parent = nullptr);

    struct DasControls {
        QPushButton* print;
        QPushButton* exportList;
        QGroupBox* status; // its caption is the status of the build
        QProgressBar* bar;
        QPushButton* show;
        ReportView* list;
        // "Total trimestre 1" to "Total trimestre 4", "Total Général", "Nombre de travailleurs"
        std::array<QLabel*, 6> totals;
    };
    struct FilingFormControls {
        QLineEdit* agency;
        std::array<QLabel*, 4> employer;
        QLabel* year;
        QLabel* workers;
        std::array<QLabel*, 4> quarters;
        QLabel* total;
        QPushButton* print;
        QPushButton* exportForm;
    };
    struct RecapControls {
        QGroupBox* status;
        QProgressBar* bar;
        QPushButton* print;
        QPushButton* exportList;
        QPushButton* show;
        ReportView* recap;
        QLabel* salaryBase;
        ReportView* parameters;
    };
    const DasControls& das() const { return m_das; }
    const FilingFormControls& filingForm() const { return m_form; }
    const RecapControls& recap() const { return m_recap; }

    // "Afficher" of the DAS tab: builds the DAS and shows it with its totals, on this tab and
    // on the filing form.
    void ShowDas();
    void PrintDas();
    void ExportDas();
    // The filing form as its tab shows it.
    FilingForm shownFilingForm() const;
    void PrintFilingForm();
    void ExportFilingForm();
    // "Afficher" of the recapitulation tab.
    void ShowAnnualRecap();
    void PrintAnnualRecap();
    void ExportAnnualRecap();

private:
    QWidget* buildDasTab();
    QWidget* buildFilingFormTab();
    QWidget* buildRecapTab();
    void showFilingFigures(const DasTotals& totals);

    DasControls m_das {};
    FilingFormControls m_form {};
    RecapControls m_recap {};
    Das m_shownDas;
    AnnualRecap m_shownRecap;
};

// Opens the annual declarations window on the tab; returns when it is closed.
void ShowAnnualWindow(Session& session, int tab, QWidget* parent = nullptr);

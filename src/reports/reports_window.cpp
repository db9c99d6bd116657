#include "reports_window.h"

#include "journal.h"
#include "journal_print.h"
#include "payslip_print.h"
#include "print_job.h"
#include "reports_payslip.h"
#include "shell/list_tab.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/widgets.h"
#include "tables/employee_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb windowColour = rgb(224, 236, 230);
constexpr Rgb netColour = rgb(253, 239, 253);
constexpr Rgb journalColour = rgb(252, 250, 211);

QComboBox* matriculeList()
{
    auto* list = new QComboBox;
    list->setFixedWidth(100);
    return list;
}

QLineEdit* nameField()
{
    auto* field = new QLineEdit;
    field->setFixedWidth(200);
    return field;
}

// The range of matricules of a tab's "Options..." box: from, "Au :", to.
void addRange(QHBoxLayout* row, QComboBox* from, QComboBox* to)
{
    from->setAccessibleName(u"Du"_s);
    row->addWidget(from);
    row->addWidget(captionFor(to, u"Au :"_s));
    row->addWidget(to);
}

void emptyList(QComboBox* list)
{
    list->setCurrentIndex(-1);
}

} // namespace

ReportsWindow::ReportsWindow(Session& session, QWidget* parent)
    : ModuleWindow(
        session, u"Consultation / éditions des rapports mensuels..."_s, windowColour, parent)
{
    addTab(buildPayslipTab(), u" Bulletins de paie"_s);
    addTab(buildJournalTab(), u" Jounal de paie"_s);
    for (const QString& caption : { u" Etat de paye (Net à payer)"_s, u" Etat récapitulatif"_s,
             u" Etat de virement"_s, u" Liste détaillée par rubrique"_s, u" Etat de paye"_s })
        addTab(new QWidget, caption);
    addCloseTab();

    FillMatriculeLists();
    m_payslips.all->setChecked(true);
    m_journal.all->setChecked(true);
}

QWidget* ReportsWindow::buildPayslipTab()
{
    Payslips& p = m_payslips;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    addTitle(layout, u"BULLETINS DE PAIE"_s);
    addPeriodLine(layout, session());

    auto* employee = new QFrame;
    employee->setFrameShape(QFrame::StyledPanel);
    auto* employeeRow = new QHBoxLayout(employee);
    p.matricule = matriculeList();
    p.nom = nameField();
    p.prenom = nameField();
    employeeRow->addWidget(captionFor(p.matricule, u"Matricule:"_s));
    employeeRow->addWidget(p.matricule);
    employeeRow->addSpacing(20);
    employeeRow->addWidget(captionFor(p.nom, u"Nom :"_s));
    employeeRow->addWidget(p.nom);
    employeeRow->addSpacing(20);
    employeeRow->addWidget(captionFor(p.prenom, u"Prénoms:"_s));
    employeeRow->addWidget(p.prenom);
    employee->setFixedWidth(800);
    layout->addWidget(employee);

    p.print = captioned<QPushButton>(u"Imprimer"_s);
    p.show = captioned<QPushButton>(u"Afficher"_s);
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(p.print);
    buttonRow->addStretch();
    buttonRow->addWidget(p.show);
    buttons->setFixedWidth(800);
    layout->addWidget(buttons);

    p.payslip = new ReportView(u"Bulletin de paie"_s);
    p.payslip->setTable(reportsPayslipColumns());
    p.payslip->setFixedWidth(800);
    layout->addWidget(p.payslip, 1);

    auto* netFrame = new QFrame;
    netFrame->setFrameShape(QFrame::StyledPanel);
    ::setBackground(netFrame, netColour);
    auto* netRow = new QHBoxLayout(netFrame);
    netRow->setContentsMargins(4, 2, 4, 2);
    const QString netCaption = u" NET A PAYER->"_s;
    auto* netLabel = new QLabel(netCaption);
    netLabel->setAlignment(Qt::AlignCenter);
    p.net = named(new QLabel, netCaption);
    p.net->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.net->setFixedWidth(100);
    netRow->addWidget(netLabel);
    netRow->addWidget(p.net);
    netFrame->setFixedWidth(270);
    auto* netLine = new QHBoxLayout;
    netLine->addSpacing(800 - 270);
    netLine->addWidget(netFrame);
    netLine->addStretch();
    layout->addLayout(netLine);

    auto* options = captioned<QGroupBox>(u"Options..."_s);
    auto* optionsLayout = new QVBoxLayout(options);
    auto* rangeRow = new QHBoxLayout;
    p.range = captioned<QCheckBox>(u"Imprimer les matricules du:"_s);
    p.from = matriculeList();
    p.to = matriculeList();
    rangeRow->addWidget(p.range);
    addRange(rangeRow, p.from, p.to);
    rangeRow->addStretch();
    optionsLayout->addLayout(rangeRow);
    p.all = captioned<QCheckBox>(u"Imprimer tous les matricules"_s);
    optionsLayout->addWidget(p.all);
    auto* optionsLine = new QHBoxLayout;
    optionsLine->addWidget(options);
    optionsLine->addStretch();
    layout->addLayout(optionsLine);

    connect(p.matricule, &QComboBox::activated, this, &ReportsWindow::ShowPayslip);
    connect(p.print, &QPushButton::clicked, this, &ReportsWindow::PrintPayslips);
    connect(p.range, &QCheckBox::toggled, this, &ReportsWindow::payslipRangeToggled);
    connect(p.all, &QCheckBox::toggled, this, &ReportsWindow::payslipAllToggled);
    for (QComboBox* end : { p.from, p.to })
        connect(end, &QComboBox::activated, this, &ReportsWindow::payslipRangeChosen);
    return page;
}

QWidget* ReportsWindow::buildJournalTab()
{
    Journal& j = m_journal;
    auto* tab = new ListTab(
        { u"JOURNAL DE PAIE"_s, u"Journal de paie"_s, journalColour, &session(), nullptr });
    j.journal = tab->list();
    j.journal->setTable(journalColumns());
    j.print = tab->printButton();
    j.show = tab->showButton();

    auto* options = captioned<QGroupBox>(u"Options..."_s);
    auto* row = new QHBoxLayout(options);
    j.from = matriculeList();
    j.to = matriculeList();
    row->addWidget(new QLabel(u"Imprimer les matricules du:"_s));
    addRange(row, j.from, j.to);
    row->addSpacing(100);
    row->addWidget(new QLabel(u"|"_s));
    row->addSpacing(160);
    j.all = captioned<QCheckBox>(u"Imprimer tous les matricules"_s);
    row->addWidget(j.all);
    tab->controls()->addWidget(options);
    tab->controls()->addStretch();

    connect(j.all, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            emptyList(m_journal.from);
            emptyList(m_journal.to);
        }
    });
    for (QComboBox* end : { j.from, j.to })
        connect(end, &QComboBox::activated, this, [this] { m_journal.all->setChecked(false); });
    connect(j.show, &QPushButton::clicked, this, &ReportsWindow::BuildJournal);
    connect(j.print, &QPushButton::clicked, this, &ReportsWindow::PrintJournal);
    return tab;
}

void ReportsWindow::FillMatriculeLists()
{
    QStringList matricules;
    for (const Employee& e : allEmployees(session().pers))
        matricules << e.mat;
    for (QComboBox* list :
        { m_payslips.matricule, m_payslips.from, m_payslips.to, m_journal.from, m_journal.to }) {
        list->clear();
        list->addItems(matricules);
        emptyList(list);
    }
}

// The payslip tab's two check boxes are kept exclusive; giving up the range forgets it.
void ReportsWindow::payslipRangeToggled(bool ticked)
{
    if (ticked) {
        m_payslips.all->setChecked(false);
    } else {
        m_payslips.all->setChecked(true);
        emptyList(m_payslips.from);
        emptyList(m_payslips.to);
    }
}

void ReportsWindow::payslipAllToggled(bool ticked)
{
    if (ticked) {
        m_payslips.range->setChecked(false);
        emptyList(m_payslips.from);
        emptyList(m_payslips.to);
    } else {
        m_payslips.range->setChecked(true);
    }
}

void ReportsWindow::payslipRangeChosen()
{
    m_payslips.all->setChecked(false);
    m_payslips.range->setChecked(true);
}

void ReportsWindow::ShowPayslip()
{
    Payslips& p = m_payslips;
    p.payslip->setRows({});
    const auto payslip = buildReportsPayslip(session(), p.matricule->currentText());
    if (!payslip)
        return;
    p.nom->setText(payslip->nom);
    p.prenom->setText(payslip->prenom);
    p.payslip->setTable(payslip->table);
    p.net->setText(payslip->net);
}

void ReportsWindow::PrintPayslips()
{
    const PayslipRange range { m_payslips.all->isChecked(), m_payslips.from->currentText(),
        m_payslips.to->currentText() };
    printDocument(session().dialogs(),
        [this, &range](Printout& out) { ::PrintPayslips(out, session(), range); });
}

void ReportsWindow::BuildJournal()
{
    m_journal.journal->setRows({});
    if (const auto journal
        = buildJournal(session(), m_journal.from->currentText(), m_journal.to->currentText()))
        m_journal.journal->setTable(*journal);
}

void ReportsWindow::PrintJournal()
{
    const ReportTable& shown = m_journal.journal->table();
    printDocument(session().dialogs(),
        [&](Printout& out) { ::PrintJournal(out, shown, session().period.caption()); });
}

void OpenReportsWindow(Session& session, int tab, QWidget* parent)
{
    ReportsWindow window(session, parent);
    window.run(tab);
}

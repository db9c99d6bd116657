/*
 * Builds the monthly reports window: seven tabs whose controls sit at fixed pixel places, then a
 * close tab. Each "Afficher" builds a ReportTable from the session and shows it in its tab's
 * ReportView. "Imprimer" prints the table the list shows, except the payslips, which print from
 * the chosen matricule range. "Exporter…" saves the shown table as a CSV file. The transfer bank
 * and rubric code of the last successful build are kept, and they name what is printed or
 * exported, so a changed choice without a new build does not rename the list.
 */
#include "reports_window.h"

#include "journal.h"
#include "journal_print.h"
#include "list_names.h"
#include "payslip_print.h"
#include "print_job.h"
#include "recap.h"
#include "recap_print.h"
#include "reports_payslip.h"
#include "settings/parameters.h"
#include "shell/csv_export.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/ui_fonts.h"
#include "shell/widgets.h"
#include "statements.h"
#include "statements_print.h"
#include "table_print.h"
#include "tables/bank_table.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"
#include "transfer.h"
#include "transfer_print.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb windowColour = rgb(224, 236, 230);
constexpr Rgb netColour = rgb(253, 239, 253);
constexpr Rgb journalColour = rgb(252, 250, 211);
constexpr Rgb recapColour = rgb(238, 239, 236);
constexpr Rgb rubricListColour = rgb(253, 239, 253);
constexpr Rgb detailedColour = rgb(187, 217, 195);

// A tab page whose controls sit at fixed places, given in the page's pixels whatever frame or
// group box holds them.
class Page {
public:
    // The controls take the 8-point face the places were drawn for; a larger desktop default
    // would cut their captions.
    Page() : m_page(new QWidget) { m_page->setFont(uiFont(1)); }
    QWidget* widget() const { return m_page; }

    // Places are always given in page pixels. When the holder is a frame or group box, its offset
    // on the page is subtracted. For example, with a frame at (10, 80), a control asked for at
    // (20, 100) lands at (10, 20) inside it. The holder must already be placed, or mapTo measures
    // from its old position.
    template <typename W>
    W* place(W* control, int x, int y, int width, int height, QWidget* in = nullptr) const
    {
        QWidget* parent = in ? in : m_page;
        control->setParent(parent);
        // The page itself has no offset; any other holder is measured from its top-left corner as
        // mapped onto the page.
        const QPoint origin = parent == m_page ? QPoint() : parent->mapTo(m_page, QPoint());
        control->setGeometry(x - origin.x(), y - origin.y(), width, height);
        return control;
    }
    QLabel* label(
        const QString& text, int x, int y, int width, int height, QWidget* in = nullptr) const
    {
        // The label is named after its own text.
        return place(named(new QLabel(text), text), x, y, width, height, in);
    }
    // The caption of a control, placed; the control is named after it.
    QLabel* caption(QWidget* control, const QString& text, int x, int y, int width, int height,
        QWidget* in = nullptr) const
    {
        return place(captionFor(control, text), x, y, width, height, in);
    }
    // The tab's heading in interface font 2.
    void heading(const QString& text, int x, int y, int width, int height) const
    {
        label(text, x, y, width, height)->setFont(uiFont(2));
    }
    // The period after its label, both in interface font 7; where the label's text is wider
    // than the face it was placed for, the period moves right rather than covering it.
    void period(const Session& session, const QString& text, QRect labelAt, QRect captionAt) const
    {
        QLabel* caption = label(text, labelAt.x(), labelAt.y(), labelAt.width(), labelAt.height());
        caption->setFont(uiFont(7));
        // The period starts 4 pixels after the label's drawn text, or at its given place if that
        // is further right. For example, a label at 580 whose text measures 150 gives 734, so the
        // period moves from 700 to 734.
        const int after = labelAt.x() + caption->sizeHint().width() + 4;
        QLabel* period = label(session.period.caption(), std::max(captionAt.x(), after),
            captionAt.y(), captionAt.width(), captionAt.height());
        period->setFont(uiFont(7));
    }
    // Buttons are 100 by 30 unless told otherwise.
    QPushButton* button(const QString& text, int x, int y, int width = 100, int height = 30) const
    {
        return place(captioned<QPushButton>(text), x, y, width, height);
    }
    ReportView* list(const QString& name, const ReportTable& columns, Rgb background, int x, int y,
        int width, int height) const
    {
        // The view gets its background and an empty table of the given columns; rows come later
        // from setTable.
        auto* view = place(new ReportView(name), x, y, width, height);
        view->setBackground(background);
        view->setTable(columns);
        return view;
    }
    // "Imprimer", "Exporter…" beside it and "Afficher", at their places.
    void buttons(ReportsWindow::ListControls& c, QPoint print, QPoint show) const
    {
        // "Exporter…" sits 110 pixels right of "Imprimer": the 100-pixel button plus a 10-pixel
        // gap.
        c.print = button(u"Imprimer"_s, print.x(), print.y());
        c.exportList = button(u"Exporter…"_s, print.x() + 110, print.y());
        c.show = button(u"Afficher"_s, show.x(), show.y());
    }

private:
    QWidget* m_page;
};

// Index -1 leaves the list with nothing chosen, so its currentText is empty until the operator
// picks an item.
void emptyList(QComboBox* list)
{
    list->setCurrentIndex(-1);
}

// A drop-down list whose items may be longer than the list is wide.
void widenPopup(QComboBox* list)
{
    // The popup is made at least as wide as its widest item plus 24 pixels, while the closed list
    // keeps its placed width.
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
}

} // namespace

ReportsWindow::ReportsWindow(Session& session, QWidget* parent)
    : ModuleWindow(
        session, u"Consultation / éditions des rapports mensuels..."_s, windowColour, parent)
{
    // The tabs are added in the order of the ReportsWindow::Tab values.
    addTab(buildPayslipTab(), u" Bulletins de paie"_s);
    addTab(buildJournalTab(), u" Jounal de paie"_s);
    addTab(buildNetStatementTab(), u" Etat de paye (Net à payer)"_s);
    addTab(buildRecapTab(), u" Etat récapitulatif"_s);
    addTab(buildTransferTab(), u" Etat de virement"_s);
    addTab(buildRubricListTab(), u" Liste détaillée par rubrique"_s);
    addTab(buildDetailedStatementTab(), u" Etat de paye"_s);
    addCloseTab();

    // The lists are filled only now, because the build functions above create the combo boxes.
    FillMatriculeLists();
    // The empty bank of cash-paid employees is not offered: the first bank shown is a real one.
    m_transfer.bank->addItems(bankNames(session.fbank));
    widenPopup(m_transfer.bank);
    const RubricCatalog rubrics = RubricCatalog::read(session.frub);
    // Only enterable rubrics are offered. Each item shows the label, which is what BuildRubricList
    // searches by, and carries the code as item data for naming the list.
    for (const Rubric& r : rubrics.rubrics()) {
        if (r.isEnterable())
            m_rubricList.rubric->addItem(r.label, r.code);
    }
    // No rubric is preselected, so "Afficher" does nothing useful until one is picked.
    emptyList(m_rubricList.rubric);
    widenPopup(m_rubricList.rubric);
    // Ticking "all" goes through the toggled handlers: on the payslip tab it unticks the range and
    // empties both ends, and on the journal tab it empties both ends. Both tabs start in the
    // "every matricule" state.
    m_payslips.all->setChecked(true);
    m_journal.all->setChecked(true);
}

QWidget* ReportsWindow::buildPayslipTab()
{
    Payslips& p = m_payslips;
    const Page page;
    page.heading(u"BULLETINS DE PAIE"_s, 10, 30, 400, 30);
    page.period(session(), u"Paye du mois de :"_s, { 580, 30, 140, 30 }, { 700, 30, 150, 30 });

    // The employee frame is placed before its controls, so their page places can be turned into
    // frame places.
    auto* employee = page.place(new QFrame, 10, 80, 800, 50);
    employee->setFrameShape(QFrame::StyledPanel);
    p.matricule = new QComboBox;
    p.nom = new QLineEdit;
    p.prenom = new QLineEdit;
    // Captions are given in page pixels like every other place; the frame's offset is taken off
    // inside place.
    page.caption(p.matricule, u"Matricule:"_s, 20, 100, 80, 20, employee);
    page.place(p.matricule, 110, 100, 80, 20, employee);
    page.caption(p.nom, u"Nom :"_s, 220, 100, 100, 20, employee);
    page.place(p.nom, 280, 100, 200, 20, employee);
    page.caption(p.prenom, u"Prénoms:"_s, 510, 100, 100, 20, employee);
    page.place(p.prenom, 590, 100, 200, 20, employee);

    p.print = page.button(u"Imprimer"_s, 10, 133);
    p.exportList = page.button(u"Exporter…"_s, 120, 133);
    p.show = page.button(u"Afficher"_s, 710, 133);
    // The payslip list starts with its columns only; ShowPayslip replaces them with the built
    // table.
    p.payslip = page.list(
        u"Bulletin de paie"_s, reportsPayslipColumns(), rgb(255, 255, 255), 10, 175, 800, 230);

    auto* netFrame = page.place(new QFrame, 540, 405, 270, 25);
    netFrame->setFrameShape(QFrame::StyledPanel);
    ::setBackground(netFrame, netColour);
    const QString netCaption = u" NET A PAYER->"_s;
    page.label(netCaption, 550, 407, 100, 20, netFrame)->setAlignment(Qt::AlignCenter);
    // The net label has no text of its own and is named after the caption beside it.
    p.net = page.place(named(new QLabel, netCaption), 640, 407, 100, 20, netFrame);
    p.net->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The group box must be placed before the range controls inside it.
    auto* options = page.place(captioned<QGroupBox>(u"Options..."_s), 10, 432, 400, 70);
    p.range = page.place(
        captioned<QCheckBox>(u"Imprimer les matricules du:"_s), 20, 452, 170, 20, options);
    p.from = page.place(named(new QComboBox, u"Du"_s), 200, 452, 60, 20, options);
    p.to = new QComboBox;
    page.caption(p.to, u"Au :"_s, 280, 452, 50, 20, options);
    page.place(p.to, 320, 452, 60, 20, options);
    p.all = page.place(
        captioned<QCheckBox>(u"Imprimer tous les matricules"_s), 20, 477, 170, 20, options);

    // The payslip is rebuilt whenever a matricule is picked from the list.
    connect(p.matricule, &QComboBox::activated, this, &ReportsWindow::ShowPayslip);
    connect(p.print, &QPushButton::clicked, this, &ReportsWindow::PrintPayslips);
    exportOnClick(p.exportList, p.payslip,
        [this] { return ListName::payslip(m_payslips.matricule->currentText()); });
    connect(p.range, &QCheckBox::toggled, this, &ReportsWindow::payslipRangeToggled);
    connect(p.all, &QCheckBox::toggled, this, &ReportsWindow::payslipAllToggled);
    // Picking either end of the range ticks the range and unticks "all".
    for (QComboBox* end : { p.from, p.to })
        connect(end, &QComboBox::activated, this, &ReportsWindow::payslipRangeChosen);
    return page.widget();
}

QWidget* ReportsWindow::buildJournalTab()
{
    Journal& j = m_journal;
    const Page page;
    page.heading(u"JOURNAL DE PAIE"_s, 20, 30, 400, 30);
    page.period(session(), u"Paye du mois de :"_s, { 700, 40, 140, 30 }, { 830, 40, 150, 30 });

    auto* options = page.place(captioned<QGroupBox>(u"Options..."_s), 10, 70, 900, 50);
    page.label(u"Imprimer les matricules du:"_s, 20, 90, 170, 20, options);
    j.from = page.place(named(new QComboBox, u"Du"_s), 200, 90, 60, 20, options);
    j.to = new QComboBox;
    page.caption(j.to, u"Au :"_s, 280, 90, 50, 20, options);
    page.place(j.to, 320, 90, 60, 20, options);
    page.label(u"|"_s, 500, 90, 20, 20, options);
    j.all = page.place(
        captioned<QCheckBox>(u"Imprimer tous les matricules"_s), 700, 90, 200, 20, options);

    page.buttons(j, { 10, 125 }, { 810, 125 });
    j.list = page.list(u"Journal de paie"_s, journalColumns(), journalColour, 10, 165, 900, 400);

    // Only ticking empties the ends; unticking "all" by hand leaves them as they are.
    connect(j.all, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            emptyList(m_journal.from);
            emptyList(m_journal.to);
        }
    });
    // Choosing either end unticks "all".
    for (QComboBox* end : { j.from, j.to })
        connect(end, &QComboBox::activated, this, [this] { m_journal.all->setChecked(false); });
    connect(j.show, &QPushButton::clicked, this, &ReportsWindow::BuildJournal);
    connect(j.print, &QPushButton::clicked, this, &ReportsWindow::PrintJournal);
    // The journal's export name needs no state, so a plain function serves as the document name.
    exportOnClick(j.exportList, j.list, &ListName::journal);
    return page.widget();
}

QWidget* ReportsWindow::buildNetStatementTab()
{
    ListControls& n = m_net;
    const Page page;
    page.heading(u"ETAT DE PAIE"_s, 20, 30, 350, 30);
    page.period(session(), u"Mois de :"_s, { 260, 40, 80, 30 }, { 320, 40, 150, 30 });
    page.buttons(n, { 10, 70 }, { 300, 70 });
    n.list = page.list(u"Etat de paye (Net à payer)"_s, netStatementColumns(), rgb(255, 255, 255),
        10, 110, 400, 400);
    connect(n.show, &QPushButton::clicked, this, &ReportsWindow::BuildNetStatement);
    connect(n.print, &QPushButton::clicked, this, &ReportsWindow::PrintNetStatement);
    exportOnClick(n.exportList, n.list, &ListName::netStatement);
    return page.widget();
}

QWidget* ReportsWindow::buildRecapTab()
{
    Recap& r = m_recap;
    const Page page;
    page.heading(u"ETAT RECAPITULATIF"_s, 20, 30, 400, 30);
    page.period(session(), u"PAYE DU MOIS DE: "_s, { 650, 40, 250, 30 }, { 800, 40, 150, 30 });

    // Its caption is the status of the build.
    r.status = page.place(named(new QGroupBox, u"Etat d'avancement"_s), 10, 80, 890, 50);
    r.bar = page.place(named(new QProgressBar, u"Progression"_s), 20, 100, 650, 15, r.status);
    // The bar runs from 0 to 400, with no text; BuildRecap's progress object moves it.
    r.bar->setRange(0, 400);
    r.bar->setValue(0);
    r.bar->setTextVisible(false);
    r.print = page.button(u"Imprimer"_s, 680, 93);
    r.show = page.button(u"Afficher"_s, 790, 93);
    r.list = page.list(u"Etat récapitulatif"_s, recapColumns(), recapColour, 10, 140, 890, 230);

    r.salaryBase = new QLineEdit;
    r.salaryBase->setReadOnly(true);
    r.salaryBase->setAlignment(Qt::AlignRight);
    page.caption(r.salaryBase, u"SALAIRE DE POSTE :"_s, 10, 380, 150, 30);
    page.place(r.salaryBase, 180, 380, 180, 30);
    r.exportList = page.button(u"Exporter…"_s, 420, 380);
    r.exportParameters = page.button(u"Exporter les paramètres…"_s, 420, 420, 180);

    // Kept as the operator knows them; they have no action.
    page.button(u"Actualiser les écritures comptables"_s, 650, 380, 250);
    // Like the button above, this bar and the hidden label below are only shown; nothing is
    // connected to them.
    auto* refreshBar = page.place(
        named(new QProgressBar, u"Actualisation des écritures comptables"_s), 650, 412, 250, 15);
    refreshBar->setRange(0, 200);
    refreshBar->setValue(0);
    refreshBar->setTextVisible(false);
    page.label(u"Actualisation des écritures comptables en cours..."_s, 650, 430, 250, 20)->hide();

    // The parameter list is filled by BuildRecap together with the rubric list.
    r.parameters = page.list(
        u"Paramètres"_s, parameterAmountColumns(), rgb(255, 255, 255), 10, 410, 400, 180);

    connect(r.show, &QPushButton::clicked, this, &ReportsWindow::BuildRecap);
    connect(r.print, &QPushButton::clicked, this, &ReportsWindow::PrintRecap);
    exportOnClick(r.exportList, r.list, &ListName::recap);
    // Each of the tab's two lists has its own export button and file name.
    exportOnClick(r.exportParameters, r.parameters, &ListName::parameters);
    return page.widget();
}

// The choice list is passed by reference to a pointer, so the caller's member (bank or rubric)
// points at the new combo box once this returns.
QWidget* ReportsWindow::buildChoiceTab(ListControls& controls, QComboBox*& choice,
    const QString& heading, const QString& caption, const QString& listName,
    const ReportTable& columns, Rgb background)
{
    const Page page;
    page.heading(heading, 10, 30, 400, 30);
    choice = new QComboBox;
    page.caption(choice, caption, 10, 70, 80, 20);
    page.place(choice, 80, 70, 200, 20);
    // The period is placed beside the choice list.
    page.period(session(), u"Paye du mois de :"_s, { 320, 70, 140, 30 }, { 420, 70, 150, 30 });
    page.buttons(controls, { 10, 100 }, { 400, 100 });
    controls.list = page.list(listName, columns, background, 10, 140, 500, 400);
    return page.widget();
}

QWidget* ReportsWindow::buildTransferTab()
{
    Transfer& t = m_transfer;
    QWidget* page = buildChoiceTab(t, t.bank, u"ETAT DE VIREMENT"_s, u"BANQUE:"_s,
        u"Etat de virement"_s, transferColumns(), rgb(255, 255, 255));
    connect(t.show, &QPushButton::clicked, this, &ReportsWindow::BuildTransferList);
    connect(t.print, &QPushButton::clicked, this, &ReportsWindow::PrintTransfer);
    // The export name uses the bank the shown list was built for, not the one now chosen.
    exportOnClick(t.exportList, t.list, [this] { return ListName::transfer(m_transferBank); });
    return page;
}

QWidget* ReportsWindow::buildRubricListTab()
{
    RubricList& l = m_rubricList;
    QWidget* page = buildChoiceTab(l, l.rubric, u"LISTE DETAILLEE PAR RUBRIQUE"_s, u"RUBRIQUE :"_s,
        u"Liste détaillée par rubrique"_s, rubricDetailColumns(), rubricListColour);
    connect(l.show, &QPushButton::clicked, this, &ReportsWindow::BuildRubricList);
    // The list has no printed form of its own: it prints as the screen shows it.
    connect(l.print, &QPushButton::clicked, this, [this] {
        // The title gets the code of the rubric last built, not the one now chosen.
        printShownTable(session().dialogs(), m_rubricList.list->table(),
            u"LISTE DETAILLEE PAR RUBRIQUE "_s + QString::number(m_rubricCode),
            session().period.caption());
    });
    exportOnClick(l.exportList, l.list, [this] { return ListName::rubric(m_rubricCode); });
    return page;
}

QWidget* ReportsWindow::buildDetailedStatementTab()
{
    ListControls& d = m_detailed;
    const Page page;
    page.heading(u"ETAT DE PAIE"_s, 20, 30, 350, 30);
    page.period(session(), u"Mois de :"_s, { 670, 40, 80, 30 }, { 720, 40, 150, 30 });
    page.buttons(d, { 10, 70 }, { 710, 70 });
    d.list = page.list(
        u"Etat de paye"_s, detailedStatementColumns(), detailedColour, 10, 110, 800, 400);
    connect(d.show, &QPushButton::clicked, this, &ReportsWindow::BuildDetailedStatement);
    connect(d.print, &QPushButton::clicked, this, &ReportsWindow::PrintDetailedStatement);
    exportOnClick(d.exportList, d.list, &ListName::detailedStatement);
    return page.widget();
}

// The document name is asked for at each click, so it reflects state as it stands then; the table
// exported is the one the list shows.
void ReportsWindow::exportOnClick(
    QPushButton* button, ReportView* list, std::function<QString()> document)
{
    connect(button, &QPushButton::clicked, this, [this, list, document] {
        exportList(session(), list->table(), csvFileName(document(), session().period));
    });
}

void ReportsWindow::FillMatriculeLists()
{
    // The same matricules, in the order allEmployees gives, fill each of the five lists.
    QStringList matricules;
    for (const Employee& e : allEmployees(session().pers))
        matricules << e.mat;
    for (QComboBox* list :
        { m_payslips.matricule, m_payslips.from, m_payslips.to, m_journal.from, m_journal.to }) {
        // Clearing first lets the lists be refilled without doubling their items.
        list->clear();
        list->addItems(matricules);
        // Refilling leaves every list with nothing chosen.
        emptyList(list);
    }
}

// The payslip tab's two check boxes are kept exclusive; giving up the range forgets it.
void ReportsWindow::payslipRangeToggled(bool ticked)
{
    // setChecked only signals a real change, so the two handlers stop each other. Ticking the
    // range unticks "all"; payslipAllToggled(false) then asks to tick the range, which is already
    // ticked, and nothing more is signalled.
    if (ticked) {
        m_payslips.all->setChecked(false);
    } else {
        // Giving up the range ticks "all" and empties both ends, so no old range lingers.
        m_payslips.all->setChecked(true);
        emptyList(m_payslips.from);
        emptyList(m_payslips.to);
    }
}

void ReportsWindow::payslipAllToggled(bool ticked)
{
    // Ticking "all" unticks the range and empties both ends; unticking it ticks the range back.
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
    // A chosen end means a range: "all" is unticked, which also ticks the range, and the range is
    // then ticked outright.
    m_payslips.all->setChecked(false);
    m_payslips.range->setChecked(true);
}

void ReportsWindow::ShowPayslip()
{
    Payslips& p = m_payslips;
    // The list is emptied first. When no payslip can be built it stays empty, while the name and
    // net fields keep their previous text.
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
    // With "all" ticked, both ends were emptied, so from and to are empty texts.
    const PayslipRange range { m_payslips.all->isChecked(), m_payslips.from->currentText(),
        m_payslips.to->currentText() };
    printDocument(session().dialogs(),
        [this, &range](Printout& out) { ::PrintPayslips(out, session(), range); });
}

void ReportsWindow::BuildJournal()
{
    // Emptied first, so a build that gives nothing leaves an empty list rather than the previous
    // journal.
    m_journal.list->setRows({});
    if (const auto journal
        = buildJournal(session(), m_journal.from->currentText(), m_journal.to->currentText()))
        m_journal.list->setTable(*journal);
}

void ReportsWindow::printShown(const ReportView* list, PrintOfList print)
{
    // The table the list shows is printed as it is, without being rebuilt. Printing before
    // "Afficher" prints whatever is on screen.
    const ReportTable& shown = list->table();
    printDocument(
        session().dialogs(), [&](Printout& out) { print(out, shown, session().period.caption()); });
}

void ReportsWindow::PrintJournal()
{
    printShown(m_journal.list, ::PrintJournal);
}

void ReportsWindow::BuildNetStatement()
{
    // These statements always return a table, so the list is replaced outright without being
    // emptied first.
    m_net.list->setTable(::BuildNetStatement(session()));
}

void ReportsWindow::PrintNetStatement()
{
    printShown(m_net.list, ::PrintNetStatement);
}

void ReportsWindow::BuildDetailedStatement()
{
    m_detailed.list->setTable(::BuildDetailedStatement(session()));
}

void ReportsWindow::PrintDetailedStatement()
{
    printShown(m_detailed.list, ::PrintDetailedStatement);
}

void ReportsWindow::BuildRecap()
{
    Recap& r = m_recap;
    // Both lists are emptied before the build so the old recap is not shown while the bar runs.
    r.list->setRows({});
    r.parameters->setRows({});
    ::Recap recap;
    {
        QGroupBox* status = r.status;
        // The progress object lives only inside this block, for the duration of the build. Its
        // text callback writes the status into the group box's title.
        BarProgress progress(r.bar, [status](const QString& text) { status->setTitle(text); });
        recap = ::BuildRecap(session(), progress);
    }
    r.list->setTable(recap.rubrics);
    r.parameters->setTable(recap.parameters);
    r.salaryBase->setText(recap.salaryBase);
}

void ReportsWindow::PrintRecap()
{
    // Both tables are taken from the views, so the print matches what was last built and shown.
    const ReportTable& rubrics = m_recap.list->table();
    const ReportTable& parameters = m_recap.parameters->table();
    printDocument(session().dialogs(),
        [&](Printout& out) { ::PrintRecap(out, rubrics, parameters, session().period.caption()); });
}

void ReportsWindow::BuildTransferList()
{
    m_transfer.list->setRows({});
    const QString bank = m_transfer.bank->currentText();
    if (const auto transfer = ::BuildTransferList(session(), bank)) {
        m_transfer.list->setTable(*transfer);
        // The bank is recorded only after a successful build, so print and export names follow the
        // list shown.
        m_transferBank = bank;
    }
}

void ReportsWindow::PrintTransfer()
{
    ::PrintTransfer(
        session().dialogs(), m_transfer.list->table(), session().period.caption(), m_transferBank);
}

void ReportsWindow::BuildRubricList()
{
    m_rubricList.list->setRows({});
    QComboBox* rubric = m_rubricList.rubric;
    if (const auto list = ::BuildRubricList(session(), rubric->currentText())) {
        m_rubricList.list->setTable(*list);
        // The rubric is looked up by its label; its code is recorded from the item data only when
        // the list was built.
        m_rubricCode = rubric->currentData().toInt();
    }
}

void OpenReportsWindow(Session& session, int tab, QWidget* parent)
{
    // The window lives on the stack and is destroyed once run returns.
    ReportsWindow window(session, parent);
    window.run(tab);
}

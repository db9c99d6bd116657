/*
 * Runs the annual declarations window: three built tabs and a close tab, whose buttons drive the
 * DAS and recapitulation builds and their printing and export. "Afficher" on the DAS tab calls
 * BuildDas, keeps the result in m_shownDas and puts its list and totals on both the DAS tab and
 * the filing form. "Afficher" on the recapitulation tab calls BuildAnnualRecap in the same way,
 * into m_shownRecap. Print and export of the DAS and the recapitulation use whatever was last
 * shown, while those of the filing form read the form's labels back.
 */
#include "annual_window.h"

#include "annual_print.h"
#include "build_steps.h"
#include "reports/print_job.h"
#include "settings/parameters.h"
#include "shell/csv_export.h"
#include "shell/dialogs.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/ui_fonts.h"
#include "shell/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb windowColour = rgb(224, 236, 230);
constexpr Rgb dasColour = rgb(252, 250, 211);
// First heading of both the DAS tab and the filing form.
const QString kCnas = u"CAISSE NATIONALE DES ASSURANCES SOCIALES CNAS"_s;
// Interface fonts: headings, the first tab's year line, the filing form's captions and values.
constexpr int headingFont = 2;
constexpr int yearLineFont = 7;
constexpr int formCaptionFont = 8;
constexpr int formValueFont = 10;

// A caption or heading in one of the interface fonts, chosen by its index for uiFont.
QLabel* label(const QString& text, int font)
{
    auto* l = new QLabel(text);
    l->setFont(uiFont(font));
    return l;
}

// A value shown after its caption, named after it.
QLabel* valueLabel(const QString& caption, int font = 0)
{
    // A font of 0 keeps the label's default font; the value's text is set later by the caller.
    auto* value = named(new QLabel, caption);
    if (font)
        value->setFont(uiFont(font));
    return value;
}

// The group box whose title the builds overwrite with their progress text (see ShowDas and
// ShowAnnualRecap), with a minimum width of 500.
QGroupBox* statusFrame(const QString& name, QProgressBar* bar)
{
    auto* frame = named(new QGroupBox, name);
    (new QVBoxLayout(frame))->addWidget(bar);
    frame->setMinimumWidth(500);
    return frame;
}

// A plain horizontal line; the filing form uses a thickness of 1 under its headings and 3 under
// its amounts.
QFrame* rule(int thickness)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(thickness);
    return line;
}

} // namespace

// Both shown results start as their column-only lists, so views, print and export have an empty
// list until "Afficher" is pressed; the tabs are added in the order of enum Tab.
AnnualWindow::AnnualWindow(Session& session, QWidget* parent)
    : ModuleWindow(session, u"Déclaration annuelle des salaires (DAS).."_s, windowColour, parent),
      m_shownDas { dasColumns(), {} }, m_shownRecap { annualRecapColumns(),
          parameterAmountColumns(), QString() }
{
    addTab(buildDasTab(), u" Déclaration annuelle des salaires"_s);
    addTab(buildFilingFormTab(), u"Bordereau de dépôt de la DAS"_s);
    addTab(buildRecapTab(), u"Etat récapitulatif annuel"_s);
    addCloseTab();

    // Totals saved in Ftrim by an earlier DAS build fill the filing form at once; without them the
    // form's amounts stay blank and the user is told to run the DAS first.
    if (const auto totals = readDasTotals(session.ftrim)) {
        showFilingFigures(*totals);
    } else {
        session.dialogs().message(u"ATTENTION"_s,
            u"Pour afficher les montants trimestriels, vous devez d'abord exécuter le module "
            u"de la DAS (volet de gauche)"_s);
    }
}

// Builds the DAS tab: headings, employer identity, year line, buttons with the progress frame, the
// list and the six total boxes; ShowDas fills the list and boxes later.
QWidget* AnnualWindow::buildDasTab()
{
    DasControls& d = m_das;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const QString& heading : { kCnas, u"DECLARATION ANNUELLE DES SALAIRES"_s })
        layout->addWidget(named(label(heading, headingFont), heading));

    const Employer& e = session().employer;
    auto* employer = captioned<QGroupBox>(u"Employeur..."_s);
    auto* grid = new QGridLayout(employer);
    const std::pair<QString, QString> values[]
        = { { u"N° Employeur:"_s, e.number }, { u"Dénomination:"_s, e.name },
              { u"Raison sociale:"_s, e.company }, { u"Adresse:"_s, e.address } };
    // Each caption and value goes on a new grid row, in the order number, name, company, address.
    for (const auto& [caption, text] : values) {
        auto* value = new QLabel(text);
        const int row = grid->rowCount();
        grid->addWidget(captionFor(value, caption), row, 0);
        grid->addWidget(value, row, 1);
    }
    grid->setColumnStretch(1, 1);
    employer->setFixedWidth(620);
    layout->addWidget(employer);

    auto* yearLine = new QHBoxLayout;
    const QString year = u"Exercice: "_s + session().period.yearText;
    yearLine->addWidget(named(label(year, yearLineFont), year));
    yearLine->addSpacing(60);
    const QString type = u"Type de déclaration: N"_s;
    yearLine->addWidget(named(label(type, yearLineFont), type));
    yearLine->addStretch();
    layout->addLayout(yearLine);

    auto* buttons = new QHBoxLayout;
    d.print = captioned<QPushButton>(u"Imprimer"_s);
    d.exportList = captioned<QPushButton>(u"Exporter…"_s);
    // The bar's range matches the 0 to kEnd range BuildSteps sets on it.
    d.bar = progressBar(BuildSteps::kEnd);
    d.status = statusFrame(u"Progression de la DAS"_s, d.bar);
    d.show = captioned<QPushButton>(u"Afficher"_s);
    buttons->addWidget(d.print);
    buttons->addWidget(d.exportList);
    buttons->addWidget(d.status);
    buttons->addWidget(d.show);
    buttons->addStretch();
    layout->addLayout(buttons);

    d.list = new ReportView(u"Déclaration annuelle des salaires"_s);
    d.list->setBackground(dasColour);
    d.list->setTable(m_shownDas.list);
    layout->addWidget(d.list, 1);

    auto* totals = new QHBoxLayout;
    // Same order as the values ShowDas writes into d.totals; both hold six entries.
    const QString captions[]
        = { u"Total trimestre 1"_s, u"Total trimestre 2"_s, u"Total trimestre 3"_s,
              u"Total trimestre 4"_s, u"Total Général"_s, u"Nombre de travailleurs"_s };
    for (size_t i = 0; i < d.totals.size(); ++i) {
        auto* frame = captioned<QGroupBox>(captions[i]);
        d.totals[i] = valueLabel(captions[i]);
        d.totals[i]->setAlignment(Qt::AlignCenter);
        d.totals[i]->setMinimumWidth(130);
        (new QVBoxLayout(frame))->addWidget(d.totals[i]);
        totals->addWidget(frame);
    }
    totals->addStretch();
    layout->addLayout(totals);

    connect(d.show, &QPushButton::clicked, this, &AnnualWindow::ShowDas);
    connect(d.print, &QPushButton::clicked, this, &AnnualWindow::PrintDas);
    connect(d.exportList, &QPushButton::clicked, this, &AnnualWindow::ExportDas);
    return page;
}

// Builds the filing form as a 760-pixel-wide page kept at the top by the stretch below it; its
// amounts are filled only by showFilingFigures.
QWidget* AnnualWindow::buildFilingFormTab()
{
    FilingFormControls& f = m_form;
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* form = new QWidget;
    form->setFixedWidth(760);
    auto* layout = new QVBoxLayout(form);
    outer->addWidget(form);
    outer->addStretch();
    for (const QString& heading : { kCnas, u"Bordereau de dépôt des déclarations des salaires"_s })
        layout->addWidget(named(label(heading, headingFont), heading));
    layout->addWidget(rule(1));

    auto* grid = new QGridLayout;
    // A row of caption in column 0, optional colon in column 1 and value in column 2, the only
    // column that stretches; the caption is the value's buddy.
    const auto addLine = [&](const QString& caption, QWidget* value, const QString& colon = {}) {
        const int row = grid->rowCount();
        auto* c = label(caption, formCaptionFont);
        c->setBuddy(value);
        grid->addWidget(c, row, 0);
        if (!colon.isEmpty())
            grid->addWidget(label(colon, formCaptionFont), row, 1);
        grid->addWidget(value, row, 2);
    };
    // The agency is the form's only editable field; shownFilingForm reads its text back, so what
    // is typed here is printed and exported.
    f.agency = named(new QLineEdit, u"AGENCE DE : "_s);
    f.agency->setFrame(false);
    f.agency->setFont(uiFont(formValueFont));
    addLine(u"AGENCE DE : "_s, f.agency);
    grid->addWidget(label(u"L'employeur soussigné"_s, formCaptionFont), grid->rowCount(), 0);
    // rowCount() - 1 puts the colon on the row the previous line just opened; this line has no
    // value.
    grid->addWidget(label(u":"_s, formCaptionFont), grid->rowCount() - 1, 1);
    const Employer& e = session().employer;
    const std::pair<QString, QString> employer[]
        = { { u"- N° Employeur"_s, e.number }, { u"- Dénomination"_s, e.name },
              { u"- Raison sociale"_s, e.company }, { u"- Adresse"_s, e.address } };
    for (size_t i = 0; i < 4; ++i) {
        f.employer[i] = valueLabel(employer[i].first, formValueFont);
        f.employer[i]->setText(employer[i].second);
        addLine(employer[i].first, f.employer[i], u":"_s);
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    auto* yearLine = new QHBoxLayout;
    f.year = valueLabel(u"Déclaration pour l'exercice : "_s, formValueFont);
    f.year->setText(session().period.yearText);
    yearLine->addWidget(label(u"Déclaration pour l'exercice : "_s, formCaptionFont));
    yearLine->addWidget(f.year);
    yearLine->addSpacing(60);
    yearLine->addWidget(label(u"Type de déclaration : N"_s, formCaptionFont));
    yearLine->addStretch();
    layout->addLayout(yearLine);
    auto* workersLine = new QHBoxLayout;
    f.workers = valueLabel(u"Nombre de travailleurs :"_s, formValueFont);
    workersLine->addWidget(label(u"Nombre de travailleurs :"_s, formCaptionFont));
    workersLine->addWidget(f.workers);
    workersLine->addStretch();
    layout->addLayout(workersLine);
    layout->addWidget(
        label(u"Dont les salaires versés se répartissent comme suit : "_s, formValueFont));

    auto* amounts = new QGridLayout;
    // Right-aligned 180-pixel value in column 1 after its caption, returned so the caller can keep
    // it.
    const auto addAmount = [&](const QString& caption) {
        auto* value = valueLabel(caption, formValueFont);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFixedWidth(180);
        const int row = amounts->rowCount();
        amounts->addWidget(label(caption, formCaptionFont), row, 0);
        amounts->addWidget(value, row, 1);
        return value;
    };
    for (size_t q = 0; q < 4; ++q)
        f.quarters[q] = addAmount(u"Trimestre %1  : "_s.arg(q + 1));
    f.total = addAmount(u"Soit un total annuel de : "_s);
    amounts->setColumnStretch(2, 1);
    // Indents the quarter and total amounts by 40 pixels.
    amounts->setContentsMargins(40, 0, 0, 0);
    layout->addLayout(amounts);
    layout->addWidget(rule(3));

    auto* buttons = new QHBoxLayout;
    f.print = captioned<QPushButton>(u"Imprimer le bordereau"_s);
    f.exportForm = captioned<QPushButton>(u"Exporter…"_s);
    buttons->addWidget(f.print);
    buttons->addWidget(f.exportForm);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(f.print, &QPushButton::clicked, this, &AnnualWindow::PrintFilingForm);
    connect(f.exportForm, &QPushButton::clicked, this, &AnnualWindow::ExportFilingForm);
    return page;
}

// Builds the recapitulation tab: heading, year, buttons with the progress frame, the
// recapitulation list, the salary base and the parameter list.
QWidget* AnnualWindow::buildRecapTab()
{
    RecapControls& r = m_recap;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QString heading = u"ETAT RECAPITULATIF ANNUEL DES SALAIRES"_s;
    layout->addWidget(named(label(heading, headingFont), heading));
    const QString year = u"EXERCICE :"_s;
    auto* yearLine = new QHBoxLayout;
    auto* yearValue = valueLabel(year);
    yearValue->setText(session().period.yearText);
    yearLine->addWidget(captionFor(yearValue, year));
    yearLine->addWidget(yearValue);
    yearLine->addStretch();
    layout->addLayout(yearLine);

    auto* buttons = new QHBoxLayout;
    r.bar = progressBar(BuildSteps::kEnd);
    r.status = statusFrame(u"Progression de la récapitulation"_s, r.bar);
    r.print = captioned<QPushButton>(u"Imprimer"_s);
    r.exportList = captioned<QPushButton>(u"Exporter…"_s);
    r.show = captioned<QPushButton>(u"Afficher"_s);
    buttons->addWidget(r.status);
    buttons->addWidget(r.print);
    buttons->addWidget(r.exportList);
    buttons->addWidget(r.show);
    buttons->addStretch();
    layout->addLayout(buttons);

    r.recap = new ReportView(u"Etat récapitulatif annuel"_s);
    r.recap->setTable(m_shownRecap.recap);
    // Stretch 3 against 1 below gives the recapitulation list three times the extra height of the
    // parameter list.
    layout->addWidget(r.recap, 3);

    auto* baseLine = new QHBoxLayout;
    const QString base = u"SALAIRE DE POSTE :"_s;
    r.salaryBase = valueLabel(base);
    baseLine->addWidget(captionFor(r.salaryBase, base));
    baseLine->addWidget(r.salaryBase);
    baseLine->addStretch();
    layout->addLayout(baseLine);

    r.parameters = new ReportView(u"Paramètres"_s);
    r.parameters->setTable(m_shownRecap.parameters);
    r.parameters->setFixedWidth(400);
    layout->addWidget(r.parameters, 1);

    connect(r.show, &QPushButton::clicked, this, &AnnualWindow::ShowAnnualRecap);
    connect(r.print, &QPushButton::clicked, this, &AnnualWindow::PrintAnnualRecap);
    connect(r.exportList, &QPushButton::clicked, this, &AnnualWindow::ExportAnnualRecap);
    return page;
}

// The braces end the progress object before the results are shown; its status text goes into the
// frame's title. m_shownDas is replaced even when the build stopped on a failed write, which
// leaves a column-only list.
void AnnualWindow::ShowDas()
{
    {
        BarProgress progress(
            m_das.bar, [this](const QString& text) { m_das.status->setTitle(text); });
        m_shownDas = BuildDas(session(), progress);
    }
    m_das.list->setTable(m_shownDas.list);
    const DasTotals& t = m_shownDas.totals;
    // Same order as the captions of the total boxes.
    const QString values[]
        = { t.quarters[0], t.quarters[1], t.quarters[2], t.quarters[3], t.total, t.workers };
    for (size_t i = 0; i < m_das.totals.size(); ++i)
        m_das.totals[i]->setText(values[i]);
    // The filing form then shows these new totals instead of those read from Ftrim at opening.
    showFilingFigures(t);
}

// Only the amounts and the worker count change; employer and year were set when the form was
// built.
void AnnualWindow::showFilingFigures(const DasTotals& t)
{
    for (size_t q = 0; q < 4; ++q)
        m_form.quarters[q]->setText(t.quarters[q]);
    m_form.total->setText(t.total);
    m_form.workers->setText(t.workers);
}

// Prints the DAS last shown, without rebuilding it.
void AnnualWindow::PrintDas()
{
    printDocument(session().dialogs(), [this](Printout& out) {
        ::PrintDas(out, m_shownDas, session().employer, session().period.yearText);
    });
}

void AnnualWindow::ExportDas()
{
    // The file name carries the payroll year, as "das-" followed by yearText.
    exportList(session(), dasDocument(m_shownDas), u"das-%1.csv"_s.arg(session().period.yearText));
}

// Reads everything from the tab's widgets, so print and export match what the form shows, the
// typed agency included.
FilingForm AnnualWindow::shownFilingForm() const
{
    const FilingFormControls& f = m_form;
    return FilingForm { f.agency->text(), session().employer, f.year->text(),
        DasTotals { { f.quarters[0]->text(), f.quarters[1]->text(), f.quarters[2]->text(),
                        f.quarters[3]->text() },
            f.total->text(), f.workers->text() } };
}

void AnnualWindow::PrintFilingForm()
{
    // The form is read once before printing; the print callback uses this local copy.
    const FilingForm form = shownFilingForm();
    printDocument(session().dialogs(), [&](Printout& out) { ::PrintFilingForm(out, form); });
}

void AnnualWindow::ExportFilingForm()
{
    exportList(session(), filingFormTable(shownFilingForm()),
        u"bordereau-%1.csv"_s.arg(session().period.yearText));
}

// Same pattern as ShowDas, with the recapitulation's bar and frame.
void AnnualWindow::ShowAnnualRecap()
{
    {
        BarProgress progress(
            m_recap.bar, [this](const QString& text) { m_recap.status->setTitle(text); });
        m_shownRecap = BuildAnnualRecap(session(), progress);
    }
    // The list, the parameter table and the salary base all come from the same build.
    m_recap.recap->setTable(m_shownRecap.recap);
    m_recap.parameters->setTable(m_shownRecap.parameters);
    m_recap.salaryBase->setText(m_shownRecap.salaryBase);
}

void AnnualWindow::PrintAnnualRecap()
{
    // Prints the recapitulation last shown, without rebuilding it.
    printDocument(session().dialogs(), [this](Printout& out) {
        ::PrintAnnualRecap(out, m_shownRecap, session().period.yearText);
    });
}

void AnnualWindow::ExportAnnualRecap()
{
    // Exports the recapitulation, salary base and parameters last shown as one list.
    exportList(session(), annualRecapDocument(m_shownRecap),
        u"recap-annuel-%1.csv"_s.arg(session().period.yearText));
}

void ShowAnnualWindow(Session& session, int tab, QWidget* parent)
{
    // The window lives on the stack for as long as run keeps it open.
    AnnualWindow window(session, parent);
    window.run(tab);
}

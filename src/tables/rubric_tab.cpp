/*
 * Builds the rubric maintenance tab and maps its controls to a RubricEntry. The form holds the
 * code and designation fields, exclusive pairs for taxation and gain or deduction, the two base
 * check boxes, a default amount and rate, and the formula combo. Fixed texts on code ranges and
 * reserved codes sit beside the rubric list. loadRubric, storeRubric and removeRubric do the table
 * work; the member FillRubricList forwards to the free function of the same name with the form's
 * list kind, and "Actualiser", every save and every successful delete call it. The constructor
 * fills no list rows.
 */
#include "rubric_tab.h"

#include "shell/module_window.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/vocabulary.h"
#include "shell/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb kFormListBackground = rgb(240, 237, 200);

// A group box titled and named, its controls one under the other.
QGroupBox* group(const QString& title, std::initializer_list<QWidget*> controls = {})
{
    auto* box = new QGroupBox(title);
    box->setAccessibleName(title.trimmed());
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return box;
}

// The labels go into the QVBoxLayout that group() always installs, one line per text.
QGroupBox* textGroup(const QString& title, const QStringList& lines)
{
    QGroupBox* box = group(title);
    for (const QString& line : lines)
        box->layout()->addWidget(captioned<QLabel>(line));
    return box;
}

} // namespace

void FillRubricList(ReportView* view, Session& session, RubricListKind kind)
{
    view->setTable(rubricList(session, kind));
}

RubricTab::RubricTab(Session& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    m_code = new QLineEdit;
    m_label = new QLineEdit;
    makeUpperCase(m_label);

    auto* fields = new QFormLayout;
    fields->addRow(captionFor(m_code, u"Code rubrique:"_s), m_code);
    fields->addRow(captionFor(m_label, u"Désignation de la rubrique:"_s), m_label);

    m_taxable = captioned<QRadioButton>(u"MONTANT IMPOSABLE"_s);
    m_notTaxable = captioned<QRadioButton>(u"MONTANT NON IMPOSABLE"_s);
    QGroupBox* taxation = group(u"Imposition"_s, { m_taxable, m_notTaxable });

    m_gain = captioned<QRadioButton>(u"MONTANT A AJOUTER  (GAINS)"_s);
    m_deduction = captioned<QRadioButton>(u"MONTANT A RETENIR  (RETENUES)"_s);
    QGroupBox* position = group(u"Position du montant"_s, { m_gain, m_deduction });

    m_baseSS = captioned<QCheckBox>(u"MONTANT INCLUS DANS LA BASE SECURITE SOCIALE"_s);
    m_baseIrg = captioned<QCheckBox>(u"MONTANT INCLUS DANS LA BASE IRG"_s);
    QGroupBox* bases = group(u"Affectation..."_s, { m_baseSS, m_baseIrg });

    m_fixedAmount = new QLineEdit;
    m_fixedRate = new QLineEdit;
    auto* defaultsLayout = new QFormLayout;
    defaultsLayout->addRow(
        captionFor(m_fixedAmount, QString::fromUtf16(kFixedAmountCaption)), m_fixedAmount);
    defaultsLayout->addRow(
        captionFor(m_fixedRate, QString::fromUtf16(kFixedRateCaption)), m_fixedRate);
    QGroupBox* defaults = group(u"Valeurs par défaut"_s);
    // The cast holds because group() always gives the box a QVBoxLayout.
    static_cast<QVBoxLayout*>(defaults->layout())->addLayout(defaultsLayout);

    m_formula = new QComboBox;
    m_formula->setEditable(true);
    m_formula->setInsertPolicy(QComboBox::NoInsert);
    m_formula->addItems(formulaLabels());
    // Index -1 shows no formula, so a new rubric has an empty formula until one is chosen or
    // typed.
    m_formula->setCurrentIndex(-1);
    QGroupBox* formula = group(u"Formule de calcul du montant "_s, { m_formula });
    named(m_formula, formula->accessibleName());

    auto* remove = captioned<QPushButton>(u"Supprimer"_s);
    auto* refresh = captioned<QPushButton>(u"Actualiser"_s);
    m_validate = captioned<QPushButton>(u"Valider"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(refresh);
    buttons->addStretch();
    buttons->addWidget(m_validate);

    auto* form = new QVBoxLayout;
    form->addLayout(fields);
    auto* options = new QHBoxLayout;
    options->addWidget(taxation);
    options->addWidget(position);
    form->addLayout(options);
    form->addWidget(bases);
    form->addWidget(defaults);
    form->addWidget(formula);
    QGroupBox* ranges = textGroup(u"UTILISATION DES CODES RUBRIQUES"_s,
        { u"Codes compris entre 100 et 198 : Rubriques des gains imposables"_s,
            u"Codes compris entre 200 et 298 : Rubriques des gains non imposables"_s,
            u"Codes compris entre 300 et 398 : Rubriques des retenues non imposables"_s,
            u"Codes compris entre 400 et 498 : Rubriques des retenues imposables"_s });
    QGroupBox* reserved = textGroup(u"CODES RUBRIQUES RESERVES"_s,
        { u"Code 100 : Réservé au salaire de base"_s,
            u"Code 300 : Réservé à la retenue sécurité sociale"_s,
            u"Code 400 : Réservé à la retenue IRG"_s, u"Code 406 : Réservé à la retenue Mutuelle"_s,
            u"Code 484 : Réservé à la retenue Comp. retraite employé"_s,
            u"Codes 199,299,399,499,500 ainsi que les codes <100 ou >500"_s });

    m_list = new ReportView(u"Liste des rubriques"_s);
    m_list->setBackground(kFormListBackground);
    form->addWidget(reserved);
    form->addStretch();
    form->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(m_list, 1);
    right->addWidget(ranges);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 0);
    columns->addSpacing(12);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    ModuleWindow::addTitle(layout, u"MISE A JOUR DES PARAMETRES RUBRIQUES"_s);
    layout->addLayout(columns, 1);

    connect(m_validate, &QPushButton::clicked, this, &RubricTab::SaveRubric);
    connect(remove, &QPushButton::clicked, this, &RubricTab::DeleteRubric);
    connect(refresh, &QPushButton::clicked, this, &RubricTab::FillRubricList);
    // Column 0 of a list row is the rubric code passed to the loader.
    connect(m_list, &ReportView::rowChosen, this,
        [this](int row) { LoadRubricForm(m_list->text(row, 0)); });
}

RubricEntry RubricTab::entry() const
{
    RubricEntry e;
    e.code = m_code->text();
    e.label = m_label->text();
    // Only the checked state is read: on a fresh form, where neither radio of a pair is checked,
    // gain and taxable are both false.
    e.gain = m_gain->isChecked();
    e.taxable = m_taxable->isChecked();
    e.baseSS = m_baseSS->isChecked();
    e.baseIrg = m_baseIrg->isChecked();
    e.formula = m_formula->currentText();
    e.fixedAmount = m_fixedAmount->text();
    e.fixedRate = m_fixedRate->text();
    return e;
}

void RubricTab::setEntry(const RubricEntry& e)
{
    m_code->setText(e.code);
    m_label->setText(e.label);
    (e.gain ? m_gain : m_deduction)->setChecked(true);
    (e.taxable ? m_taxable : m_notTaxable)->setChecked(true);
    m_baseSS->setChecked(e.baseSS);
    m_baseIrg->setChecked(e.baseIrg);
    // setEditText lets a stored formula show even when it is not among the combo's labels.
    m_formula->setEditText(e.formula);
    m_fixedAmount->setText(e.fixedAmount);
    m_fixedRate->setText(e.fixedRate);
}

void RubricTab::FillRubricList()
{
    ::FillRubricList(m_list, m_session, RubricListKind::Form);
}

void RubricTab::LoadRubricForm(const QString& code)
{
    if (const std::optional<RubricEntry> rubric = loadRubric(m_session, code))
        setEntry(*rubric);
}

void RubricTab::SaveRubric()
{
    // The result of storeRubric is not used: the list is refilled whether or not the rubric was
    // written.
    storeRubric(m_session, entry());
    FillRubricList();
}

void RubricTab::DeleteRubric()
{
    if (!removeRubric(m_session, m_code->text()))
        return;
    FillRubricList();
    // Only the texts and the formula are emptied; the radio pairs and the two base check boxes
    // keep their state for the next rubric.
    for (QLineEdit* field : { m_code, m_label, m_fixedAmount, m_fixedRate })
        field->clear();
    m_formula->setCurrentIndex(-1);
}

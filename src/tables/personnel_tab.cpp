/*
 * Builds the personnel maintenance tab and the sort-option group beside its list, and moves data
 * between the form's widgets and an EmployeeEntry. entry() reads every control into an entry and
 * setEntry() writes one back, while storeEmployee, readEmployeeEntry and removeEmployee do the
 * table work, so the tab only gathers text, calls them and refreshes. After a successful save or
 * delete, fillUsedValues and FillEmployeePicker refresh the combos and the list before the form is
 * cleared. The constructor gives the fixed combos no items and the list no rows; InitPersonnelTab
 * supplies them once the tab exists.
 */
#include "personnel_tab.h"

#include "bank_table.h"
#include "shell/module_window.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/vocabulary.h"
#include "shell/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb kEmployeeListBackground = rgb(218, 220, 246);

// Editable with NoInsert: what the operator types stays in the edit field and is read as
// currentText(), but it is never added to the items. The items therefore hold only what the code
// puts there: wilaya names, used values or fixed choices.
QComboBox* editableCombo()
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Replaces the items and keeps the text the operator sees.
void setItemsKeepingText(QComboBox* combo, const QStringList& items)
{
    // The text is kept first because clearing and refilling the items can change the current text.
    // setEditText puts back exactly what was shown, even when it is no longer one of the items.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setEditText(text);
}

} // namespace

// Both buttons are laid out in this group, which becomes their parent, so Qt's auto-exclusive
// radio buttons leave only one of them checked. chosen is tied to clicked, not toggled, so
// setOrder never emits it and only an operator's click refills the list.
SortOptions::SortOptions(QWidget* parent) : QGroupBox(u"Option de tri"_s, parent)
{
    setAccessibleName(title());
    m_byMatricule = captioned<QRadioButton>(u"Tri sur Matricule"_s);
    m_byName = captioned<QRadioButton>(u"Tri sur Nom Prénom"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_byMatricule);
    layout->addWidget(m_byName);
    connect(m_byMatricule, &QRadioButton::clicked, this, &SortOptions::chosen);
    connect(m_byName, &QRadioButton::clicked, this, &SortOptions::chosen);
}

EmployeeOrder SortOptions::order() const
{
    // When neither option is checked, as before any setOrder call, the order is ByName.
    return m_byMatricule->isChecked() ? EmployeeOrder::ByMatricule : EmployeeOrder::ByName;
}

void SortOptions::setOrder(EmployeeOrder order)
{
    (order == EmployeeOrder::ByMatricule ? m_byMatricule : m_byName)->setChecked(true);
}

PersonnelTab::PersonnelTab(Session& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    m_mat = new QLineEdit;
    m_nom = new QLineEdit;
    m_prenom = new QLineEdit;
    m_dateNais = new QLineEdit;
    m_adresse = new QLineEdit;
    m_wilaya = editableCombo();
    m_dateEnt = new QLineEdit;
    m_fonc = editableCombo();
    m_af = editableCombo();
    m_statut = editableCombo();
    m_clas = new QLineEdit;
    m_ech = new QLineEdit;
    m_sexe = editableCombo();
    m_sf = editableCombo();
    m_enf = new QLineEdit;
    m_dateSor = new QLineEdit;
    m_motifSor = new QLineEdit;
    m_numss = new QLineEdit;
    m_bank = editableCombo();
    m_numCpte = new QLineEdit;
    m_salary = new QLineEdit;
    // Matricule, names, address and the wilaya, function and assignment combos are typed in upper
    // case; the echelon takes digits only.
    for (QLineEdit* edit : { m_mat, m_nom, m_prenom, m_adresse })
        makeUpperCase(edit);
    for (QComboBox* combo : { m_wilaya, m_fonc, m_af })
        makeUpperCase(combo);
    makeDigitsOnly(m_ech);

    // Seven rows of three caption/control pairs. The loop below places the caption of pair c in
    // grid column 2c and its control in 2c+1, so "N° Séc. sociale:" (row 5, c = 2) lands in
    // columns 4 and 5.
    const std::pair<QWidget*, QString> rows[7][3] = {
        { { m_mat, u"Matricule:"_s }, { m_nom, u"Nom:"_s }, { m_prenom, u"Prénoms:"_s } },
        { { m_dateNais, u"Date de naissance:"_s }, { m_adresse, u"Adresse:"_s },
            { m_wilaya, u"Wilaya:"_s } },
        { { m_dateEnt, u"Date d'entrée:"_s }, { m_fonc, u"Fonction:"_s },
            { m_af, u"Affectation:"_s } },
        { { m_statut, u"Statut:"_s }, { m_clas, u"Classification:"_s }, { m_ech, u"Echelon:"_s } },
        { { m_sexe, u"Sexe:"_s }, { m_sf, u"Sit. familiale:"_s }, { m_enf, u"Nbre d'enfants:"_s } },
        { { m_dateSor, u"Date de sortie:"_s }, { m_motifSor, u"Motif de sortie:"_s },
            { m_numss, u"N° Séc. sociale:"_s } },
        { { m_bank, u"Banque:"_s }, { m_numCpte, u"N° de compte:"_s },
            { m_salary, QString::fromUtf16(kSalaryCaption) } },
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 3; ++c) {
            const auto& [control, caption] = rows[r][c];
            grid->addWidget(captionFor(control, caption), r, 2 * c);
            grid->addWidget(control, r, 2 * c + 1);
            control->setMinimumWidth(150);
        }
    }
    // Only the control columns 1, 3 and 5 stretch, so captions keep their natural width when the
    // window widens.
    for (int c = 1; c < 6; c += 2)
        grid->setColumnStretch(c, 1);

    m_cash = captioned<QCheckBox>(u"Salaire versé en espèce"_s);
    auto* remove = captioned<QPushButton>(u"Supprimer"_s);
    auto* clear = captioned<QPushButton>(u"Nouveau"_s);
    auto* validate = captioned<QPushButton>(u"Valider la saisie"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(validate);

    auto* form = new QVBoxLayout;
    form->addLayout(grid);
    form->addSpacing(12);
    form->addWidget(m_cash);
    form->addSpacing(12);
    form->addLayout(buttons);
    form->addStretch();

    auto* selection = new QGroupBox(u"Sélectionnez... "_s);
    // The title has trailing spaces, so they are trimmed for the accessible name.
    selection->setAccessibleName(selection->title().trimmed());
    m_list = new ReportView(u"Liste des salariés"_s);
    m_list->setBackground(kEmployeeListBackground);
    m_list->setMinimumWidth(280);
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(m_list);
    m_sort = new SortOptions;
    auto* side = new QVBoxLayout;
    side->addWidget(selection, 1);
    side->addWidget(m_sort);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addSpacing(16);
    columns->addLayout(side, 0);

    auto* layout = new QVBoxLayout(this);
    ModuleWindow::addTitle(layout, u"MISE A JOUR DU PERSONNEL"_s);
    layout->addLayout(columns, 1);

    // Only these fields react to Enter, each moving the focus to its successor. Fields that are
    // not keys, the combos included, keep Qt's usual handling of Enter.
    m_enterChain = { { m_mat, m_nom }, { m_nom, m_prenom }, { m_prenom, m_adresse },
        { m_adresse, m_wilaya }, { m_clas, m_ech }, { m_enf, m_dateSor }, { m_dateSor, m_motifSor },
        { m_motifSor, m_numss }, { m_numCpte, m_salary } };
    for (QObject* source : m_enterChain.keys())
        source->installEventFilter(this);

    connect(validate, &QPushButton::clicked, this, &PersonnelTab::SaveEmployee);
    connect(remove, &QPushButton::clicked, this, &PersonnelTab::DeleteEmployee);
    connect(clear, &QPushButton::clicked, this, &PersonnelTab::NewEmployee);
    connect(m_sort, &SortOptions::chosen, this, &PersonnelTab::FillEmployeePicker);
    // Column 0 of a list row is the matricule. It is put in the field first because LoadEmployee
    // reads the employee from that field.
    connect(m_list, &ReportView::rowChosen, this, [this](int row) {
        m_mat->setText(m_list->text(row, 0));
        LoadEmployee();
    });
}

bool PersonnelTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* next = m_enterChain.value(watched);
        // Return and the keypad's Enter both count, but only for a field listed in the chain,
        // since value() gives null for any other.
        if (next && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter in "Matricule:" also acts as the lookup; an unknown matricule leaves the form
            // as typed and the focus still moves on.
            if (watched == m_mat)
                LoadEmployee();
            next->setFocus();
            // Consuming the key keeps the line edit from also handling it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

EmployeeEntry PersonnelTab::entry() const
{
    EmployeeEntry e;
    e.mat = m_mat->text();
    e.nom = m_nom->text();
    e.prenom = m_prenom->text();
    e.dateNais = m_dateNais->text();
    e.adresse = m_adresse->text();
    // For an editable combo, currentText() is the text in its edit field, so a value absent from
    // the items is still saved as typed.
    e.wilaya = m_wilaya->currentText();
    e.fonc = m_fonc->currentText();
    e.af = m_af->currentText();
    e.clas = m_clas->text();
    e.ech = m_ech->text();
    e.dateEnt = m_dateEnt->text();
    e.dateSor = m_dateSor->text();
    e.motifSor = m_motifSor->text();
    e.statut = m_statut->currentText();
    e.sf = m_sf->currentText();
    e.enf = m_enf->text();
    e.numss = m_numss->text();
    e.sexe = m_sexe->currentText();
    e.numCpte = m_numCpte->text();
    e.bank = m_bank->currentText();
    e.salary = m_salary->text();
    e.cash = m_cash->isChecked();
    return e;
}

void PersonnelTab::setEntry(const EmployeeEntry& e)
{
    m_mat->setText(e.mat);
    m_nom->setText(e.nom);
    m_prenom->setText(e.prenom);
    m_dateNais->setText(e.dateNais);
    m_adresse->setText(e.adresse);
    m_wilaya->setEditText(e.wilaya);
    m_fonc->setEditText(e.fonc);
    m_af->setEditText(e.af);
    m_clas->setText(e.clas);
    m_ech->setText(e.ech);
    m_dateEnt->setText(e.dateEnt);
    m_dateSor->setText(e.dateSor);
    m_motifSor->setText(e.motifSor);
    m_statut->setEditText(e.statut);
    // A null family situation, from a stored code that the form does not know, leaves the combo's
    // current text in place; every other field is overwritten, empty values included.
    if (!e.sf.isNull())
        m_sf->setEditText(e.sf);
    m_enf->setText(e.enf);
    m_numss->setText(e.numss);
    m_sexe->setEditText(e.sexe);
    m_numCpte->setText(e.numCpte);
    m_bank->setEditText(e.bank);
    m_salary->setText(e.salary);
    m_cash->setChecked(e.cash);
}

void PersonnelTab::InitPersonnelTab()
{
    // setOrder does not emit chosen, so the list is filled explicitly just after.
    m_sort->setOrder(EmployeeOrder::ByName);
    FillEmployeePicker();
    m_wilaya->addItems(wilayaNames());
    m_sexe->addItems({ u"Masculin"_s, u"Féminin"_s });
    m_sf->addItems({ u"Célibataire"_s, u"Marié (e)"_s, u"Divorcé (e)"_s, u"Veuf (veuve)"_s });
    // Adding items to an empty combo makes the first one current, so status and sex start at
    // "Permanent" and "Masculin".
    m_statut->addItems({ u"Permanent"_s, u"Temporaire"_s });
    // Status and sex keep their value from one employee to the next; the other combos
    // start empty so that nothing is saved that the operator did not choose.
    for (QComboBox* combo : { m_wilaya, m_sf, m_fonc, m_af, m_bank })
        combo->setEditText(QString());
    // Runs after the blanking so that the kept text of function, assignment and bank is empty.
    fillUsedValues();
    m_cash->setChecked(true);
}

void PersonnelTab::fillUsedValues()
{
    // Functions and assignments come from the personnel store and banks from Fbank. A refresh
    // after a save therefore offers any new value, without erasing what is being typed.
    setItemsKeepingText(m_fonc, usedFunctions(m_session.pers));
    setItemsKeepingText(m_af, usedAssignments(m_session.pers));
    setItemsKeepingText(m_bank, bankNames(m_session.fbank));
}

void PersonnelTab::FillEmployeePicker()
{
    m_list->setTable(employeeChoices(m_session, m_sort->order()));
}

void PersonnelTab::LoadEmployee()
{
    if (const std::optional<EmployeeEntry> employee = readEmployeeEntry(m_session, m_mat->text()))
        setEntry(*employee);
}

void PersonnelTab::SaveEmployee()
{
    // A refused entry leaves the form untouched so the operator can correct it.
    if (!storeEmployee(m_session, entry()))
        return;
    fillUsedValues();
    FillEmployeePicker();
    ClearEmployeeForm();
}

void PersonnelTab::DeleteEmployee()
{
    if (!removeEmployee(m_session, m_mat->text()))
        return;
    fillUsedValues();
    FillEmployeePicker();
    ClearEmployeeForm();
}

void PersonnelTab::NewEmployee()
{
    ClearEmployeeForm();
    // Nothing of the previous employee may stay: his bank would be saved with the new one.
    m_bank->setEditText(QString());
    // Index 0 is the first item added by InitPersonnelTab: "Permanent" and "Masculin", the same
    // defaults as EmployeeEntry.
    m_statut->setCurrentIndex(0);
    m_sexe->setCurrentIndex(0);
    m_cash->setChecked(true);
    m_mat->setFocus();
}

void PersonnelTab::ClearEmployeeForm()
{
    // Save and delete use this, so status, sex, bank and payment mode carry over to the next
    // employee typed, while "Nouveau" resets them too.
    for (QLineEdit* edit : { m_mat, m_nom, m_prenom, m_dateNais, m_adresse, m_dateEnt, m_dateSor,
             m_motifSor, m_clas, m_ech, m_enf, m_numss, m_numCpte, m_salary })
        edit->clear();
    for (QComboBox* combo : { m_wilaya, m_fonc, m_af, m_sf })
        combo->setEditText(QString());
}

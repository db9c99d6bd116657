/*
 * Builds the payroll module window: tabs for elements, calculation, blocking, transfer and backup,
 * then a closing tab. Each tab is built by its own method, which creates the widgets, keeps
 * pointers to them in a member group and connects their signals to slots. The slots read the
 * widgets, call the payroll functions with the session and put the result back on screen. The
 * three matricule boxes are filled by FillPayrollChoices once every tab exists, and again after a
 * successful transfer. Long operations receive a BarProgress that moves a bar and writes a caption
 * through a lambda.
 */
#include "payroll_window.h"

#include "blocked_pays.h"
#include "engine.h"
#include "month_files.h"
#include "pay_elements.h"
#include "payslip.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/ui_fonts.h"
#include "shell/widgets.h"
#include "tables/employee_table.h"
#include "tables/personnel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb windowColour = rgb(221, 232, 243);
constexpr Rgb elementListColour = rgb(209, 246, 253);
constexpr Rgb payslipColour = rgb(201, 232, 250);
constexpr Rgb netColour = rgb(20, 147, 230);
constexpr Rgb white = rgb(255, 255, 255);
constexpr Rgb warningColour = rgb(199, 14, 30);
// calculationEnd is the range of both calculation bars; copyEnd must stay equal to progressEnd in
// month_files.cpp, the last value the copy functions set, so the bar ends full.
constexpr int calculationEnd = 700;
constexpr int copyEnd = 400;
// The transfer and backup frames: wide enough for the warning lines, no wider.
constexpr int copyFrameWidth = 820;

// Created without a parent: adding it to a layout makes the layout's widget its owner once the
// layout is in place.
QLineEdit* lineEdit(int width)
{
    auto* edit = new QLineEdit;
    edit->setFixedWidth(width);
    return edit;
}

QComboBox* matriculeBox()
{
    auto* box = new QComboBox;
    box->setEditable(true);
    // Typing a matricule never adds it to the list of employees.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(140);
    makeUpperCase(box);
    return box;
}

// Defaults to 120 pixels; the transfer and backup start buttons pass 200.
QPushButton* button(const QString& caption, int width = 120)
{
    auto* b = captioned<QPushButton>(caption);
    b->setMinimumWidth(width);
    return b;
}

void addField(QGridLayout* grid, const QString& caption, QWidget* control)
{
    // Each call appends a row after those already used, so the fields stack in the order of the
    // calls, with the caption in column 0 and the control in column 1.
    const int row = grid->rowCount();
    grid->addWidget(captionFor(control, caption), row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

// The three fields of the "Salarié..." frame of the elements and calculation tabs.
QGroupBox* employeeFrame(QComboBox*& matricule, QLineEdit*& nom, QLineEdit*& prenom)
{
    auto* frame = captioned<QGroupBox>(u"Salarié..."_s);
    auto* grid = new QGridLayout(frame);
    matricule = matriculeBox();
    nom = lineEdit(250);
    prenom = lineEdit(250);
    // Only the surname field gets makeUpperCase; the first names stay as typed.
    makeUpperCase(nom);
    addField(grid, u"Matricule:"_s, matricule);
    addField(grid, u"Nom :"_s, nom);
    addField(grid, u"Prénoms:"_s, prenom);
    return frame;
}

QVBoxLayout* tabLayout(QWidget* page, const QString& title, const Session& session)
{
    // Every tab page opens with its title and the session's period line, added to this layout
    // before the tab's own content.
    auto* layout = new QVBoxLayout(page);
    ModuleWindow::addTitle(layout, title);
    ModuleWindow::addPeriodLine(layout, session);
    return layout;
}

QLabel* picture()
{
    auto* label = new QLabel;
    label->setPixmap(QPixmap(u":/pictures/period_side.png"_s));
    // The label is sized to the pixmap; a resource that fails to load gives a null pixmap and a
    // zero size.
    label->setFixedSize(label->pixmap().size());
    return label;
}

} // namespace

PayrollWindow::PayrollWindow(Session& session, QWidget* parent)
    : ModuleWindow(session, u"Mise à jour et calcul de la paye..."_s, windowColour, parent)
{
    addTab(buildElementsTab(), u" Mise à jour de la paye"_s);
    addTab(buildCalculationTab(), u" Calcul paye"_s);
    addTab(buildBlockingTab(), u" Bloquer / débloquer une paye"_s);
    addTab(buildTransferTab(), u" Transférer la paye du mois précédent sur le mois en cours"_s);
    addTab(buildBackupTab(), u" Sauvegarder la paye du mois en cours"_s);
    addCloseTab();
    // Called after all tabs are built, because it fills the matricule boxes of three tabs and the
    // rubric view of the elements tab.
    FillPayrollChoices();

    // Both the main Return key and the keypad Enter key trigger the same slot; the shortcuts
    // belong to the window, so enterPressed chooses what to do from the focused widget.
    for (const int key : { Qt::Key_Return, Qt::Key_Enter }) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &PayrollWindow::enterPressed);
    }
}

QWidget* PayrollWindow::buildElementsTab()
{
    auto* page = new QWidget;
    auto* layout = tabLayout(page, u"MISE A JOUR PAYE DU PERSONNEL"_s, session());
    // e is a reference, so the widget pointers assigned below are stored in m_elements for the
    // slots.
    Elements& e = m_elements;

    auto* top = new QHBoxLayout;
    top->addWidget(employeeFrame(e.matricule, e.nom, e.prenom), 0, Qt::AlignTop);

    auto* entry = captioned<QGroupBox>(u"Eléments de paie..."_s);
    auto* grid = new QGridLayout(entry);
    e.code = lineEdit(80);
    e.label = lineEdit(330);
    e.complement = lineEdit(330);
    e.complement->setToolTip(u"Ajouter éventuellement le complément de la rubrique (exemple pour "
                             u"les rappels, ajouter DU....AU...)"_s);
    e.base = lineEdit(130);
    e.rate = lineEdit(130);
    e.amount = lineEdit(130);
    for (QLineEdit* number : { e.base, e.rate, e.amount })
        number->setAlignment(Qt::AlignRight);
    makeUpperCase(e.label);
    addField(grid, u"Code Rubrique:"_s, e.code);
    addField(grid, u"Rubrique:"_s, e.label);
    addField(grid, u"Comp.rubrique:"_s, e.complement);
    addField(grid, u"Base/Nbre:"_s, e.base);
    addField(grid, u"Taux:"_s, e.rate);
    addField(grid, u"Montant:"_s, e.amount);
    e.save = button(u"Valider"_s);
    e.remove = button(u"Supprimer"_s);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(e.save);
    buttons->addWidget(e.remove);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 2, 3, 1);
    top->addWidget(entry, 0, Qt::AlignTop);
    top->addStretch();
    layout->addLayout(top);

    auto* lists = new QHBoxLayout;
    e.elements = new ReportView(u"Eléments de paie du salarié"_s);
    // The list starts with its columns and no rows until an employee is chosen.
    e.elements->setTable(payElementColumns());
    e.elements->setBackground(elementListColour);
    e.elements->setFixedWidth(640);
    e.rubrics = new ReportView(u"Rubriques"_s);
    e.rubrics->setFixedWidth(340);
    lists->addWidget(e.elements);
    lists->addWidget(e.rubrics);
    lists->addStretch();
    layout->addLayout(lists, 1);

    // QComboBox::activated comes from the operator's action, not from programmatic changes, so
    // filling the box in FillPayrollChoices sets off no lookup.
    connect(e.matricule, &QComboBox::activated, this, &PayrollWindow::chooseElementsEmployee);
    connect(e.rubrics, &ReportView::rowChosen, this, &PayrollWindow::chooseRubric);
    // Choosing a row of the element list loads it into the entry fields, so Valider then updates
    // that element.
    connect(e.elements, &ReportView::rowChosen, this, &PayrollWindow::chooseElement);
    // Only the operator's typing looks up: a field filled here never sets off the other.
    connect(e.code, &QLineEdit::textEdited, this, &PayrollWindow::codeTyped);
    connect(e.label, &QLineEdit::textEdited, this, &PayrollWindow::labelTyped);
    connect(e.save, &QPushButton::clicked, this, &PayrollWindow::saveElement);
    connect(e.remove, &QPushButton::clicked, this, &PayrollWindow::deleteElement);
    return page;
}

QWidget* PayrollWindow::buildCalculationTab()
{
    auto* page = new QWidget;
    auto* layout = tabLayout(page, u"CALCUL DE LA PAYE"_s, session());
    Calculation& c = m_calculation;

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(employeeFrame(c.matricule, c.nom, c.prenom));

    c.status = named(new QGroupBox(QString()), u"Etat du calcul"_s);
    c.employeeBar = progressBar(calculationEnd);
    (new QVBoxLayout(c.status))->addWidget(c.employeeBar);
    left->addWidget(c.status);

    c.show = button(u"Afficher"_s);
    c.calculate = button(u"Calculer"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(c.show);
    buttons->addWidget(c.calculate);
    buttons->addStretch();
    left->addLayout(buttons);

    const QString global = u"CALCUL GLOBAL POUR L'ENSEMBLE DES SALARIES"_s;
    auto* all = captioned<QGroupBox>(global);
    auto* allLayout = new QVBoxLayout(all);
    c.runBar = progressBar(calculationEnd);
    c.calculateAll = button(u"Calculer la paye pour l'ensemble des employés"_s);
    c.runStatus = named(new QLabel, u"Etat du calcul global"_s);
    allLayout->addWidget(c.runBar);
    allLayout->addWidget(c.calculateAll);
    allLayout->addWidget(c.runStatus);
    left->addWidget(all);
    left->addStretch();
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    c.payslip = new ReportView(u"Bulletin de paie"_s);
    c.payslip->setTable(payslipColumns());
    c.payslip->setBackground(payslipColour);
    c.payslip->setFixedWidth(700);
    right->addWidget(c.payslip, 1);

    auto* totals = new QGridLayout;
    // Caption and value both use uiFont(4) so they line up; the value is a framed, right-aligned
    // panel of fixed width.
    const auto valueField = [](const QString& caption) {
        auto* value = named(new QLabel, caption);
        value->setFont(uiFont(4));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFixedWidth(160);
        value->setFrameShape(QFrame::StyledPanel);
        return value;
    };
    const auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setFont(uiFont(4));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(200);
        return label;
    };
    c.socialSecurityBase = valueField(u" SALAIRE DE POSTE ->"_s);
    c.net = valueField(u" NET A PAYER->"_s);
    // The net caption is kept in a variable, unlike the salary caption, because it gets the
    // colours below.
    QLabel* netCaption = caption(u" NET A PAYER->"_s);
    for (QLabel* blue : { netCaption, c.net }) {
        ::setBackground(blue, netColour);
        setTextColour(blue, white);
    }
    totals->addWidget(caption(u" SALAIRE DE POSTE ->"_s), 0, 0);
    totals->addWidget(c.socialSecurityBase, 0, 1);
    totals->addWidget(netCaption, 1, 0);
    totals->addWidget(c.net, 1, 1);
    // Column 2 is empty and takes the spare width, keeping the captions and values at the left.
    totals->setColumnStretch(2, 1);
    right->addLayout(totals);
    body->addLayout(right);
    body->addStretch();
    layout->addLayout(body, 1);

    // Choosing a matricule here shows that employee's payslip at once; picking one through Enter
    // in the surname field only fills the fields.
    connect(c.matricule, &QComboBox::activated, this, &PayrollWindow::chooseCalculationEmployee);
    connect(c.show, &QPushButton::clicked, this, &PayrollWindow::ShowPayslip);
    connect(c.calculate, &QPushButton::clicked, this, &PayrollWindow::calculateOne);
    connect(c.calculateAll, &QPushButton::clicked, this, &PayrollWindow::calculateAll);
    return page;
}

QWidget* PayrollWindow::buildBlockingTab()
{
    auto* page = new QWidget;
    auto* layout = tabLayout(page, u"BLOQUER / DEBLOQUER UNE PAYE"_s, session());
    Blocking& b = m_blocking;

    auto* frame = captioned<QGroupBox>(u"Salarié..."_s);
    auto* grid = new QGridLayout(frame);
    b.matricule = matriculeBox();
    b.name = lineEdit(400);
    b.reason = lineEdit(400);
    addField(grid, u"Matricule:"_s, b.matricule);
    addField(grid, u"Nom et prénoms:"_s, b.name);
    addField(grid, u"Motif :"_s, b.reason);
    b.block = button(u"Bloquer"_s);
    b.showList = button(u"Afficher la liste"_s);
    b.unblock = button(u"Débloquer"_s);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : { b.block, b.showList, b.unblock })
        buttons->addWidget(each);
    buttons->addStretch();
    // The buttons go on the row after the three fields, in the controls' column.
    grid->addLayout(buttons, grid->rowCount(), 1);
    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addStretch();
    layout->addLayout(top);

    b.blocked = new ReportView(u"Liste des payes bloquées"_s);
    b.blocked->setTable(blockedListColumns());
    b.blocked->setFixedWidth(780);
    auto* list = new QHBoxLayout;
    list->addWidget(b.blocked);
    list->addStretch();
    layout->addLayout(list, 1);

    connect(b.matricule, &QComboBox::activated, this, &PayrollWindow::chooseBlockingEmployee);
    connect(b.blocked, &ReportView::rowChosen, this, &PayrollWindow::chooseBlockedRow);
    connect(b.block, &QPushButton::clicked, this, &PayrollWindow::BlockPay);
    connect(b.showList, &QPushButton::clicked, this, &PayrollWindow::RefreshBlockedList);
    connect(b.unblock, &QPushButton::clicked, this, &PayrollWindow::UnblockPay);
    return page;
}

QWidget* PayrollWindow::buildTransferTab()
{
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);
    outer->addWidget(picture(), 0, Qt::AlignTop);
    auto* content = new QWidget;
    auto* layout = tabLayout(
        content, u"TRANSFERT DE LA PAYE DU MOIS PRECEDENT SUR LE MOIS EN COURS"_s, session());
    outer->addWidget(content, 1);

    const QString caption = u"Importation de la paye du mois précédent..."_s;
    auto* warning = captioned<QGroupBox>(caption);
    warning->setMaximumWidth(copyFrameWidth);
    auto* warningLayout = new QVBoxLayout(warning);
    for (const QString& line :
        { u"VOUS ALLEZ TRANSFERER LA PAYE DU MOIS PRECEDENT SUR LE MOIS EN COURS. ATTENTION, SI "
          u"DES DONNEES EXISTENT"_s,
            u"SUR LE MOIS EN COURS, ELLES SERONT REMPLACEES PAR LES DONNEES DE LA PAYE DU MOIS "
            u"PRECEDENT."_s }) {
        auto* label = captioned<QLabel>(line);
        label->setFont(uiFont(6));
        setTextColour(label, warningColour);
        warningLayout->addWidget(label);
    }
    layout->addWidget(warning);

    auto* progress = named(new QGroupBox, u"Progression du transfert"_s);
    progress->setMaximumWidth(copyFrameWidth);
    auto* progressLayout = new QVBoxLayout(progress);
    // Both copy tabs use copyEnd as their bar's range.
    m_transfer.bar = progressBar(copyEnd);
    m_transfer.file = named(new QLabel, u"Fichier transféré"_s);
    progressLayout->addWidget(m_transfer.bar);
    progressLayout->addWidget(m_transfer.file);
    layout->addWidget(progress);

    m_transfer.start = button(u"Démarrer le transfert"_s, 200);
    layout->addWidget(m_transfer.start, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(m_transfer.start, &QPushButton::clicked, this, &PayrollWindow::TransferPreviousMonth);
    return page;
}

QWidget* PayrollWindow::buildBackupTab()
{
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);
    outer->addWidget(picture(), 0, Qt::AlignTop);
    auto* content = new QWidget;
    auto* layout = tabLayout(content, u"SAUVEGARDER LA PAYE DU MOIS EN COURS"_s, session());
    outer->addWidget(content, 1);

    const QString caption = u"Sauvegarde de la paye du mois en cours..."_s;
    m_backup.frame = captioned<QGroupBox>(caption);
    m_backup.frame->setMaximumWidth(copyFrameWidth);
    m_backup.bar = progressBar(copyEnd);
    (new QVBoxLayout(m_backup.frame))->addWidget(m_backup.bar);
    layout->addWidget(m_backup.frame);

    m_backup.start = button(u"Sauvegarder"_s, 200);
    layout->addWidget(m_backup.start, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(m_backup.start, &QPushButton::clicked, this, &PayrollWindow::BackupYear);
    return page;
}

void PayrollWindow::FillPayrollChoices()
{
    const PayrollChoices choices = payrollChoices(session());
    // clear then addItems replaces the list; index -1 leaves no item chosen and the edit text
    // empty, so no employee is preset after a refill.
    for (QComboBox* box : { m_elements.matricule, m_calculation.matricule, m_blocking.matricule }) {
        box->clear();
        box->addItems(choices.matricules);
        box->setCurrentIndex(-1);
    }
    // The rubric view gets the freshly read list of enterable rubrics.
    m_elements.rubrics->setTable(choices.rubrics);
}

void PayrollWindow::enterPressed()
{
    QWidget* focus = focusWidget();
    const Elements& e = m_elements;
    // Enter in either surname field opens the employee picker; in base and then rate it moves the
    // focus on; in amount it saves the element; in any other widget it does nothing.
    if (focus == e.nom)
        pickElementsEmployee();
    else if (focus == m_calculation.nom)
        pickCalculationEmployee();
    else if (focus == e.base)
        e.rate->setFocus();
    else if (focus == e.rate)
        e.amount->setFocus();
    else if (focus == e.amount)
        saveElement();
}

void PayrollWindow::chooseElementsEmployee()
{
    // Looks up the text in the box, typed or chosen; an unknown matricule leaves the names and the
    // element list as they were.
    const auto employee = findEmployee(session().pers, m_elements.matricule->currentText());
    if (!employee)
        return;
    m_elements.nom->setText(employee->nom);
    m_elements.prenom->setText(employee->prenom);
    listElements();
}

void PayrollWindow::pickElementsEmployee()
{
    const auto picked = PickEmployee(session());
    if (!picked)
        return;
    // setEditText only sets the edit field, so the box's chosen item does not change; currentText,
    // which the other slots read, returns this text.
    m_elements.matricule->setEditText(picked->mat);
    m_elements.nom->setText(picked->nom);
    m_elements.prenom->setText(picked->prenom);
    // The list must be the chosen employee's: a row chosen in it acts on him.
    listElements();
    m_elements.code->setFocus();
}

void PayrollWindow::chooseRubric(int row)
{
    const Elements& e = m_elements;
    // Rubric rows hold the code in column 0 and the label in column 1.
    const QString code = e.rubrics->text(row, 0);
    e.code->setText(code);
    e.label->setText(e.rubrics->text(row, 1));
    // The numbers of any previous entry are cleared so they are not saved with the new rubric; the
    // complement field is left as it was.
    e.base->clear();
    e.rate->clear();
    e.amount->clear();
    // The usual social-security rate.
    if (code == u"300"_s)
        e.rate->setText(u"9"_s);
}

void PayrollWindow::chooseElement(int row)
{
    const Elements& e = m_elements;
    // The element list's columns 0 to 4 are code, label, base, rate and amount, matching this
    // array; the complement field is not filled from the list.
    QLineEdit* fields[] = { e.code, e.label, e.base, e.rate, e.amount };
    for (int column = 0; column < 5; ++column)
        fields[column]->setText(e.elements->text(row, column));
}

void PayrollWindow::codeTyped(const QString& text)
{
    // Runs on every keystroke in the code field: as soon as the text so far is a known code, the
    // label is filled and the focus jumps to base.
    if (const auto label = rubricLabelOfCode(session(), text)) {
        m_elements.label->setText(*label);
        m_elements.base->setFocus();
    }
}

void PayrollWindow::labelTyped()
{
    // The field holds the typed text in capitals, as the labels are stored.
    if (const auto code = rubricCodeOfLabel(session(), m_elements.label->text())) {
        m_elements.code->setText(*code);
        m_elements.base->setFocus();
    }
}

void PayrollWindow::saveElement()
{
    const Elements& e = m_elements;
    // The matricule is the box's current text, whether chosen from the list or typed.
    PayElementEntry entry { e.matricule->currentText(), e.code->text(), e.label->text(),
        e.base->text(), e.rate->text(), e.amount->text(), e.complement->text() };
    const SaveOutcome outcome = SavePayElement(session(), entry);
    // Written back before the outcome is tested: SavePayElement may have replaced an empty base of
    // rubric 100 with the month's working days, and the field shows it even when a later check
    // refuses the entry.
    e.base->setText(entry.base);
    if (outcome == SaveOutcome::Refused)
        return;
    // Stored and Failed both reload the list and clear the fields; a failed write has already been
    // reported.
    listElements();
    ClearElementFields();
    e.code->setFocus();
}

void PayrollWindow::deleteElement()
{
    // The code is taken as typed; when the employee has no element for it, nothing is deleted and
    // nothing is said.
    DeletePayElement(session(), m_elements.matricule->currentText(), m_elements.code->text());
    listElements();
    ClearElementFields();
}

void PayrollWindow::listElements()
{
    m_elements.elements->setTable(ListPayElements(session(), m_elements.matricule->currentText()));
}

void PayrollWindow::ClearElementFields()
{
    const Elements& e = m_elements;
    for (QLineEdit* field : { e.code, e.label, e.complement, e.base, e.rate, e.amount })
        field->clear();
}

void PayrollWindow::chooseCalculationEmployee()
{
    const auto employee = findEmployee(session().pers, m_calculation.matricule->currentText());
    if (!employee)
        return;
    m_calculation.nom->setText(employee->nom);
    m_calculation.prenom->setText(employee->prenom);
    ShowPayslip();
}

void PayrollWindow::pickCalculationEmployee()
{
    const auto picked = PickEmployee(session());
    if (!picked)
        return;
    m_calculation.matricule->setEditText(picked->mat);
    m_calculation.nom->setText(picked->nom);
    m_calculation.prenom->setText(picked->prenom);
}

void PayrollWindow::ShowPayslip()
{
    Calculation& c = m_calculation;
    // The rows are emptied first, so a matricule without a payslip shows none of the previous
    // one's rows.
    c.payslip->setRows({});
    const auto payslip = buildPayslip(session(), c.matricule->currentText());
    if (!payslip)
        return;
    c.payslip->setTable(payslip->table);
    c.socialSecurityBase->setText(payslip->socialSecurityBase);
    c.net->setText(payslip->net);
}

void PayrollWindow::calculateOne()
{
    Calculation& c = m_calculation;
    const QString mat = c.matricule->currentText();
    // A refused calculation must not leave the caption of the previous one beside it.
    c.status->setTitle(QString());
    {
        BarProgress employee(
            c.employeeBar, [&c](const QString& text) { c.status->setTitle(text); });
        CalculateOneEmployee(session(), mat, employee);
    }
    // The operator sees what was just calculated.
    if (!mat.isEmpty() && employeeExists(session().pers, mat))
        ShowPayslip();
}

void PayrollWindow::calculateAll()
{
    Calculation& c = m_calculation;
    // employee drives the per-employee bar and caption, and run drives the overall bar and status
    // line; both live for the whole run.
    BarProgress employee(c.employeeBar, [&c](const QString& text) { c.status->setTitle(text); });
    BarProgress run(c.runBar, [&c](const QString& text) { c.runStatus->setText(text); });
    CalculateAllEmployees(session(), employee, run);
}

void PayrollWindow::chooseBlockingEmployee()
{
    const Blocking& b = m_blocking;
    const QString mat = b.matricule->currentText();
    // The name is filled and the reason cleared only for a known employee; the reason of a blocked
    // pay is then shown, looked up by the matricule even when no employee matched.
    if (const auto employee = findEmployee(session().pers, mat)) {
        b.name->setText(employee->fullName());
        b.reason->clear();
    }
    if (const auto reason = blockedReason(session(), mat))
        b.reason->setText(*reason);
}

void PayrollWindow::chooseBlockedRow(int row)
{
    const Blocking& b = m_blocking;
    // The blocked list holds matricule, name and reason in columns 0 to 2.
    b.matricule->setEditText(b.blocked->text(row, 0));
    b.name->setText(b.blocked->text(row, 1));
    b.reason->setText(b.blocked->text(row, 2));
}

void PayrollWindow::BlockPay()
{
    const Blocking& b = m_blocking;
    const BlockResult result
        = blockEmployeePay(session(), b.matricule->currentText(), b.reason->text());
    // blockEmployeePay says whether to reload the whole list or append the one row it returns; any
    // other outcome leaves the list unchanged.
    if (result.outcome == BlockResult::ReloadList)
        RefreshBlockedList();
    else if (result.outcome == BlockResult::AppendRow)
        b.blocked->appendRow(result.row);
}

void PayrollWindow::UnblockPay()
{
    const Blocking& b = m_blocking;
    unblockEmployeePay(session(), b.matricule->currentText());
    // The list is reloaded and the fields emptied whatever unblockEmployeePay did.
    RefreshBlockedList();
    b.matricule->setEditText(QString());
    b.name->clear();
    b.reason->clear();
}

void PayrollWindow::RefreshBlockedList()
{
    m_blocking.blocked->setTable(blockedList(session()));
}

void PayrollWindow::TransferPreviousMonth()
{
    QLabel* file = m_transfer.file;
    // The lambda captures the label pointer by value; progress lives only for this call.
    BarProgress progress(m_transfer.bar, [file](const QString& text) { file->setText(text); });
    // The employees are those of the previous month now.
    if (copyPreviousMonth(session(), progress))
        FillPayrollChoices();
}

void PayrollWindow::BackupYear()
{
    QGroupBox* frame = m_backup.frame;
    BarProgress progress(m_backup.bar, [frame](const QString& text) { frame->setTitle(text); });
    // The result is not used: backupYearFolder reports both outcomes itself.
    backupYearFolder(session(), progress);
}

void OpenPayrollWindow(Session& session, int tab, QWidget* parent)
{
    // The window is a local object, destroyed as soon as run returns.
    PayrollWindow window(session, parent);
    window.run(tab);
}

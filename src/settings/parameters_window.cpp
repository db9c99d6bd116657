/*
 * Shows the employer fields, the parameter list, an entry row and the two application check boxes
 * in one tab, and wires them to the parameter functions. The window keeps m_shown, the last list
 * read, so a row picked in the view maps back to its stored rate. Every save or delete rereads
 * Fparms into it and resets the check boxes from its last row. A refused form writes nothing and
 * leaves the fields as typed, while a successful save or any delete clears the entry fields.
 */
#include "parameters_window.h"

#include "shell/report_view.h"
#include "shell/widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* addField(QFormLayout* form, const QString& caption, const QString& text)
{
    auto* edit = new QLineEdit(text);
    // captionFor pairs the caption with the field it labels before the row is added to the
    // employer form.
    form->addRow(captionFor(edit, caption), edit);
    return edit;
}

} // namespace

ParametersWindow::ParametersWindow(Session& session, QWidget* parent)
    : ModuleWindow(session, u"Paramètres employeur et configurations"_s, rgb(221, 232, 243), parent)
{
    // The tab must be built before RefreshParameterList, which fills m_list and the check boxes
    // created there.
    addTab(buildParametersTab(), u" Paramètres"_s);
    addCloseTab();
    RefreshParameterList();
}

QWidget* ParametersWindow::buildParametersTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    addTitle(layout, u"PARAMETRES"_s);

    const Employer& employer = session().employer;
    auto* employerFrame = new QGroupBox(u"Paramètres employeur..."_s);
    auto* employerForm = new QFormLayout(employerFrame);
    // The employer fields take the session's values once, when the tab is built.
    m_number = addField(employerForm, u"N° Employeur:"_s, employer.number);
    m_name = addField(employerForm, u"Dénomination:"_s, employer.name);
    m_company = addField(employerForm, u"Raison sociale:"_s, employer.company);
    m_address = addField(employerForm, u"Adresse:"_s, employer.address);

    auto* listFrame = new QGroupBox(u"Paramètres masse salariale..."_s);
    m_list = new ReportView(u"Paramètres masse salariale"_s);
    m_list->setMinimumHeight(200);
    (new QVBoxLayout(listFrame))->addWidget(m_list);
    // Any move onto a row copies it, by the mouse or the arrow keys.
    connect(m_list, &ReportView::rowChosen, this, &ParametersWindow::showRow);
    // Both signals go to showRow, which ignores rows outside m_shown, such as -1.
    connect(m_list, &ReportView::currentRowChanged, this, &ParametersWindow::showRow);

    auto* entryFrame = new QGroupBox(u"Ajouter/modifier/supprimer un paramètre..."_s);
    auto* entry = new QGridLayout(entryFrame);
    m_order = new QLineEdit;
    m_parameter = new QLineEdit;
    m_rate = new QLineEdit;
    m_order->setFixedWidth(70);
    m_rate->setFixedWidth(70);
    auto* remove = captioned<QPushButton>(u"Supprimer"_s);
    auto* save = captioned<QPushButton>(u"Valider"_s);
    // Enter in a field validates; left to the dialog, it would press the first button and
    // delete a parameter without a word.
    save->setDefault(true);
    entry->addWidget(m_order, 0, 0);
    entry->addWidget(m_parameter, 0, 1);
    entry->addWidget(m_rate, 0, 2);
    entry->addWidget(remove, 0, 3);
    entry->addWidget(save, 0, 4);
    entry->addWidget(captionFor(m_order, u"N° d'ordre"_s), 1, 0);
    entry->addWidget(captionFor(m_parameter, u"Paramètre"_s), 1, 1);
    entry->addWidget(captionFor(m_rate, u"Taux"_s), 1, 2);
    entry->setColumnStretch(1, 1);
    connect(remove, &QPushButton::clicked, this, &ParametersWindow::DeleteParameter);
    connect(save, &QPushButton::clicked, this, &ParametersWindow::SaveParameters);

    auto* applyFrame = new QGroupBox(u"Application des paramètres..."_s);
    auto* apply = new QVBoxLayout(applyFrame);
    const QString monthly = u"Appliquer ces paramètres sur la récap. du mois"_s;
    const QString annual = u"Appliquer ces paramètres sur la récap. annuelle"_s;
    m_monthly = captioned<QCheckBox>(monthly);
    m_annual = captioned<QCheckBox>(annual);
    apply->addWidget(m_monthly);
    apply->addWidget(m_annual);

    // The frames keep a form's width instead of stretching across the whole desktop.
    auto* column = new QVBoxLayout;
    for (QGroupBox* frame : { employerFrame, listFrame, entryFrame, applyFrame }) {
        frame->setFixedWidth(620);
        column->addWidget(frame);
    }
    column->addStretch();
    layout->addLayout(column);
    return page;
}

void ParametersWindow::RefreshParameterList()
{
    // m_shown is replaced before the view is given its table, so row indexes from the view match
    // m_shown.stored.
    m_shown = buildParameterList(session());
    m_list->setTable(m_shown.table);
    m_monthly->setChecked(m_shown.monthly);
    m_annual->setChecked(m_shown.annual);
}

void ParametersWindow::SaveParameters()
{
    ParametersForm form;
    form.employer.number = m_number->text();
    form.employer.name = m_name->text();
    form.employer.company = m_company->text();
    form.employer.address = m_address->text();
    form.entry = { m_order->text(), m_parameter->text(), m_rate->text() };
    form.monthly = m_monthly->isChecked();
    form.annual = m_annual->isChecked();
    // On a refusal, nothing below runs and the fields keep what was typed so the operator can
    // correct them.
    if (!storeParameters(session(), form))
        return;
    // The status line is refreshed after storeParameters may have changed the session's employer.
    refreshStatusLine();
    RefreshParameterList();
    clearEntry();
}

void ParametersWindow::DeleteParameter()
{
    // No confirmation is asked: the order number in the field alone decides which rows are
    // deleted.
    removeParameter(session(), m_order->text());
    clearEntry();
    RefreshParameterList();
}

void ParametersWindow::showRow(int row)
{
    // The bound check keeps m_shown.stored from being read outside its range, for example when the
    // view reports -1 for no current row.
    if (row < 0 || size_t(row) >= m_shown.stored.size())
        return;
    // The order and name as the list shows them; the stored rate, not the rounded one shown:
    // saving the row again must keep 7.5 as 7.5.
    m_order->setText(m_list->text(row, 0));
    m_parameter->setText(m_list->text(row, 1));
    m_rate->setText(m_shown.stored[size_t(row)].rate);
}

void ParametersWindow::clearEntry()
{
    m_order->clear();
    m_parameter->clear();
    m_rate->clear();
}

void ShowParametersWindow(Session& session, int tab, QWidget* parent)
{
    // The window is a local object, destroyed when run returns.
    ParametersWindow window(session, parent);
    window.run(tab);
}

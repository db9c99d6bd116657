/*
 * Serves the payroll window's elements tab: it gathers the choice lists, looks rubrics up by code
 * or label, checks and stores a typed pay element, deletes one and lists an employee's elements.
 * SavePayElement runs its checks in a fixed order (matricule and label present, employee known,
 * rubric known and enterable, number texts well formed, then the numbers the rubric's formula
 * needs) and shows the first failure in a dialog. Only when all of them pass does it ask Fpaye
 * whether the element exists, and then it updates or inserts it with the numbers converted by
 * AmountToCents.
 */
#include "pay_elements.h"

#include "pay_element_table.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/personnel.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

const QString entryError = u"Erreur de saisie"_s;
const QString baseCaption = u"Base/Nbre:"_s;
const QString rateCaption = u"Taux:"_s;
const QString amountCaption = u"Montant:"_s;
const QString rubricColumn = u"          R U B R I Q U E "_s;

enum class Field { Base, Rate, Amount };

// One rule: a pay element of that formula needs a positive number in that field, or the message is
// shown.
struct RequiredNumber {
    int formula;
    Field field;
    const char16_t* message;
};

// The numbers each formula needs, in the order they are checked.
constexpr RequiredNumber requiredNumbers[] = {
    { 1, Field::Amount, u"Cette Rubrique nécessite la saisie d'un montant !" },
    { 2, Field::Base, u"Cette Rubrique nécessite la saisie d'un nombre !" },
    { 2, Field::Rate, u"Cette Rubrique nécessite la saisie du montant jounalier (colonne taux) !" },
    { 3, Field::Rate, u"Cette Rubrique nécessite la saisie d'un taux (% sur salaire de base) !" },
    { 4, Field::Base, u"Cette Rubrique nécessite la saisie d'un nombre !" },
    { 5, Field::Base, u"Cette Rubrique nécessite la saisie d'un nombre !" },
    { 5, Field::Amount, u"Cette Rubrique nécessite la saisie d'un montant (mnt mensuel fixe) !" },
    { 6, Field::Base, u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
    { 7, Field::Base, u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
    { 8, Field::Base, u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
    { 9, Field::Base, u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
    { 9, Field::Rate, u"Cette Rubrique nécessite la saisie d'un taux (%)!" },
    { 10, Field::Rate, u"Cette Rubrique nécessite la saisie d'un taux (%)!" },
    { 11, Field::Base, u"Cette Rubrique nécessite la saisie d'un nombre d'heures (colonne base)!" },
};

// The base salary: paid from the employee's base salary for the days in its base.
constexpr int baseSalaryCode = 100;

} // namespace

PayrollChoices payrollChoices(Session& session)
{
    PayrollChoices choices;
    const ReportTable employees = employeeChoices(session, EmployeeOrder::ByMatricule);
    // Column 0 of the employee choices is taken as the matricule, in the matricule order asked
    // for.
    for (size_t row = 0; row < employees.rows.size(); ++row)
        choices.matricules << employees.text(row, 0);

    choices.rubrics.addColumn(u"Code"_s, 60);
    choices.rubrics.addColumn(rubricColumn, 250);
    const RubricCatalog catalog = RubricCatalog::read(session.frub);
    // Only rubrics that isEnterable accepts are offered, the same test SavePayElement applies, so
    // the list offers none that the save would refuse for that reason.
    for (const Rubric& rubric : catalog.rubrics())
        if (rubric.isEnterable())
            choices.rubrics.addRow({ QString::number(rubric.code), rubric.label });
    return choices;
}

std::optional<QString> rubricLabelOfCode(Session& session, const QString& code)
{
    const auto rubric = findRubric(session.frub, code);
    return rubric ? std::optional(rubric->label) : std::nullopt;
}

std::optional<QString> rubricCodeOfLabel(Session& session, const QString& label)
{
    const auto rubric = findRubricByLabel(session.frub, label);
    return rubric ? std::optional(QString::number(rubric->code)) : std::nullopt;
}

QString requiredNumberError(
    int formula, const QString& base, const QString& rate, const QString& amount)
{
    // Rules are tried in table order and the first one that fails returns its message; a formula
    // with no rule returns the empty string.
    for (const RequiredNumber& rule : requiredNumbers) {
        if (rule.formula != formula)
            continue;
        const QString& text = rule.field == Field::Base ? base
            : rule.field == Field::Rate                 ? rate
                                                        : amount;
        // Judged on the text as typed: 0.50 reads 0 and is refused, "1 500" reads 1.
        if (integerValue(text) <= 0)
            return QString::fromUtf16(rule.message);
    }
    return {};
}

SaveOutcome SavePayElement(Session& session, PayElementEntry& entry)
{
    Dialogs& dialogs = session.dialogs();
    const auto refuse = [&](const QString& message) {
        dialogs.message(entryError, message);
        return SaveOutcome::Refused;
    };
    // The rubric is looked up by the number the code text reads as, rewritten by QString::number,
    // not by the raw text.
    const QString code = QString::number(integerValue(entry.code));
    if (entry.mat.isEmpty())
        return refuse(u"Matricule incorrect !"_s);
    if (entry.label.isEmpty())
        return refuse(u"Rubrique incorrecte !"_s);
    // The presence checks come first, so an empty label is reported before the matricule is looked
    // up in the personnel table.
    if (!employeeExists(session.pers, entry.mat))
        return refuse(u"Matricule incorrect !"_s);
    const auto rubric = findRubric(session.frub, code);
    if (!rubric)
        return refuse(u"Code Rubrique inconnu !"_s);
    // A section row or the net pay in the elements would be paid as an amount of its own.
    if (!rubric->isEnterable())
        return refuse(u"Code rubrique non autorisé ! Les codes se terminant par 99 (titres de "
                      u"section) et le code 500 (net à payer) ne sont pas des éléments de paie."_s);
    const std::pair<QString, QString> numbers[] = { { baseCaption, entry.base },
        { rateCaption, entry.rate }, { amountCaption, entry.amount } };
    // Each field's text is checked for form, with its caption used in the message; the first bad
    // one, in base, rate, amount order, refuses the entry.
    for (const auto& [caption, text] : numbers) {
        const QString error = numberFieldError(caption, text, true);
        if (!error.isEmpty())
            return refuse(error);
    }
    // Before the formula's checks: the base salary's days default to the month's, so an
    // empty base never refuses rubric 100.
    if (integerValue(code) == baseSalaryCode && integerValue(entry.base) == 0)
        entry.base = QString::number(session.period.workingDays);
    const QString error
        = requiredNumberError(rubric->formulaNumber(), entry.base, entry.rate, entry.amount);
    if (!error.isEmpty())
        return refuse(error);

    // nullopt means the read failed and was reported, so nothing is written; otherwise the value
    // chooses between update and insert.
    const auto exists = hasPayElement(session.paye, entry.mat, rubric->code);
    if (!exists)
        return SaveOutcome::Failed;
    // The three numbers are stored as hundredths from AmountToCents; the complement is stored as
    // typed.
    const PayElement element { entry.mat, rubric->code, AmountToCents(entry.base),
        AmountToCents(entry.rate), AmountToCents(entry.amount), entry.complement };
    return writePayElement(session.paye, element, *exists) ? SaveOutcome::Stored
                                                           : SaveOutcome::Failed;
}

void DeletePayElement(Session& session, const QString& mat, const QString& code)
{
    const int rubric = int(integerValue(code));
    // A failed read counts as no element: nothing is deleted and no further message is given here.
    if (hasPayElement(session.paye, mat, rubric).value_or(false))
        deletePayElementRow(session.paye, mat, rubric);
}

ReportTable payElementColumns()
{
    ReportTable table;
    table.addColumn(u"Code"_s, 60, Align::Centre);
    table.addColumn(rubricColumn, 250);
    table.addColumn(u"Base/Nbre"_s, 100, Align::Right);
    table.addColumn(u"Taux"_s, 100, Align::Right);
    table.addColumn(u"Montant"_s, 100, Align::Right);
    return table;
}

ReportTable ListPayElements(Session& session, const QString& mat)
{
    ReportTable table = payElementColumns();
    const RubricCatalog rubrics = RubricCatalog::read(session.frub);
    // payElementsOf discards the read result, so a failed read lists no rows, or only those read
    // before the failure.
    for (const PayElement& e : payElementsOf(session.paye, mat)) {
        table.addRow({ QString::number(e.code), rubrics.label(e.code), displayAmount(e.base),
            displayAmount(e.rate), displayAmount(e.amount) });
        if (!e.complement.isEmpty())
            table.addRow({ QString(), e.complement }, RowKind::Complement);
    }
    return table;
}

#include "pay_elements.h"

#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/personnel.h"
#include "tables/rubrics.h"

using namespace Qt::StringLiterals;

namespace {

const QString selectRubrics = u"SELECT * FROM Frub order by coderub"_s;
const QString selectEmployee = u"SELECT * FROM Fpers where mat=?"_s;
const QString selectRubricByCode = u"SELECT * FROM Frub where coderub=?"_s;
const QString selectRubricByLabel = u"SELECT * FROM Frub where librub=?"_s;
const QString selectElement = u"SELECT * FROM Fpaye WHERE mat=? and codeRub=?"_s;
const QString updateElement = u"Update fpaye set mat=?,coderub=?,basenbre=?,taux=?,mnt=?,"
                              u"librap=? WHERE mat=? And codeRub=?"_s;
const QString insertElement
    = u"Insert into fpaye (Mat,CodeRub,BaseNbre,Taux,Mnt,LibRap) values (?,?,?,?,?,?)"_s;
const QString deleteElement = u"delete from fpaye WHERE mat=? and codeRub=?"_s;
const QString selectElements = u"SELECT * FROM Fpaye WHERE mat=? order by coderub"_s;

const QString entryError = u"Erreur de saisie"_s;
const QString baseCaption = u"Base/Nbre:"_s;
const QString rateCaption = u"Taux:"_s;
const QString amountCaption = u"Montant:"_s;
const QString rubricColumn = u"          R U B R I Q U E "_s;

enum class Field { Base, Rate, Amount };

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

PayrollChoices FillPayrollChoices(Session& session)
{
    PayrollChoices choices;
    const ReportTable employees = employeeChoices(session, EmployeeOrder::ByMatricule);
    for (size_t row = 0; row < employees.rows.size(); ++row)
        choices.matricules << employees.text(row, 0);

    choices.rubrics.addColumn(u"Code"_s, 60);
    choices.rubrics.addColumn(rubricColumn, 250);
    Rows rubrics;
    CheckDatabaseQuery(session.frub, selectRubrics, {}, &rubrics);
    for (const QStringList& row : rubrics) {
        const QString code = row.value(0);
        // Section rows (x99) and the net pay (500) are totals, never entered.
        if (code.endsWith(u"99"_s) || integerValue(code) == 500)
            continue;
        choices.rubrics.addRow({ code, row.value(1) });
    }
    return choices;
}

std::optional<QStringList> findEmployee(Session& session, const QString& mat)
{
    QStringList row;
    if (!queryFirstRow(session.pers, selectEmployee, { mat }, &row))
        return std::nullopt;
    return row;
}

QString employeeFullName(const QStringList& employee)
{
    return employee.value(1) + u' ' + employee.value(2);
}

std::optional<QString> rubricLabelOfCode(Session& session, const QString& code)
{
    QStringList row;
    if (!queryFirstRow(session.frub, selectRubricByCode, { code }, &row))
        return std::nullopt;
    return row.value(1);
}

std::optional<QString> rubricCodeOfLabel(Session& session, const QString& label)
{
    QStringList row;
    if (!queryFirstRow(session.frub, selectRubricByLabel, { label }, &row))
        return std::nullopt;
    return row.value(0);
}

QString requiredNumberError(
    int formula, const QString& base, const QString& rate, const QString& amount)
{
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
    const QString code = QString::number(integerValue(entry.code));
    if (entry.mat.isEmpty())
        return refuse(u"Matricule incorrect !"_s);
    if (entry.label.isEmpty())
        return refuse(u"Rubrique incorrecte !"_s);
    if (!findEmployee(session, entry.mat))
        return refuse(u"Matricule incorrect !"_s);
    QStringList rubric;
    if (!queryFirstRow(session.frub, selectRubricByCode, { code }, &rubric))
        return refuse(u"Code Rubrique inconnu !"_s);
    const std::pair<QString, QString> numbers[] = { { baseCaption, entry.base },
        { rateCaption, entry.rate }, { amountCaption, entry.amount } };
    for (const auto& [caption, text] : numbers) {
        const QString error = numberFieldError(caption, text, true);
        if (!error.isEmpty())
            return refuse(error);
    }
    // Before the formula's checks: the base salary's days default to the month's, so an
    // empty base never refuses rubric 100.
    if (integerValue(code) == baseSalaryCode && integerValue(entry.base) == 0)
        entry.base = QString::number(session.period.workingDays);
    const QString error = requiredNumberError(
        int(integerValue(rubric.value(3))), entry.base, entry.rate, entry.amount);
    if (!error.isEmpty())
        return refuse(error);

    const QString base = AmountToCents(entry.base);
    const QString rate = AmountToCents(entry.rate);
    const QString amount = AmountToCents(entry.amount);
    Rows existing;
    if (!CheckDatabaseQuery(session.paye, selectElement, { entry.mat, code }, &existing))
        return SaveOutcome::Failed;
    const bool ok = existing.empty()
        ? CheckDataBaseUpdate(
            session.paye, insertElement, { entry.mat, code, base, rate, amount, entry.complement })
        : CheckDataBaseUpdate(session.paye, updateElement,
            { entry.mat, code, base, rate, amount, entry.complement, entry.mat, code });
    return ok ? SaveOutcome::Stored : SaveOutcome::Failed;
}

void DeletePayElement(Session& session, const QString& mat, const QString& code)
{
    const QStringList key = { mat, QString::number(integerValue(code)) };
    if (queryHasRow(session.paye, selectElement, key))
        CheckDataBaseUpdate(session.paye, deleteElement, key);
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
    Rows elements;
    CheckDatabaseQuery(session.paye, selectElements, { mat }, &elements);
    for (const QStringList& row : elements) {
        const int code = int(integerValue(row.value(1)));
        table.addRow(
            { QString::number(code), LookupRubricLabel(session, code), displayAmount(row.value(2)),
                displayAmount(row.value(3)), displayAmount(row.value(4)) });
        if (!row.value(5).isEmpty())
            table.addRow({ QString(), row.value(5) });
    }
    return table;
}

/*
 * Turns the employee form's texts into Fpers rows and back, checks them before storing, and builds
 * the employee lists and choosers. employeeRow maps an EmployeeEntry to the stored codes and
 * placeholders. employeeEntryError validates that mapped row, and storeEmployee writes it only
 * when no error remains, then records its bank. readEmployeeEntry undoes the mapping for display.
 * removeEmployee deletes an employee's row, pay elements and payslip lines after a confirmation.
 */
#include "personnel.h"

#include "bank_table.h"
#include "payroll/pay_element_table.h"
#include "payroll/payslip_lines.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString orDefault(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

// The stored placeholder of an empty optional field shows as an empty field.
QString withoutPlaceholder(const QString& text)
{
    // Only the exact text "x" is dropped. employeeRow writes it back into the same fields when
    // they are left empty, so loading and storing again keeps them.
    return text == u"x" ? QString() : text;
}

// A date field holds nothing or a real date written JJ/MM/AAAA.
bool isDateText(const QString& text)
{
    // The pattern checks the shape and QDate checks the calendar: 31/02/2020 matches the pattern
    // but is not a valid date, so it is refused. An empty text is accepted.
    static const QRegularExpression form(u"^([0-9]{2})/([0-9]{2})/([0-9]{4})$"_s);
    if (text.isEmpty())
        return true;
    const QRegularExpressionMatch m = form.match(text);
    return m.hasMatch()
        && QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid();
}

bool isCountText(const QString& text)
{
    // At least one digit and nothing else. An empty text is refused, which is why employeeRow puts
    // "0" into empty counts.
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    return digits.match(text).hasMatch();
}

QString dateError(const QString& field)
{
    return u"Le champ « %1 » doit contenir une date JJ/MM/AAAA (exemple : 25/03/1990) !"_s.arg(
        field);
}

QString countError(const QString& field)
{
    return u"Le champ « %1 » doit contenir un nombre entier (exemple : 2) !"_s.arg(field);
}

QString familyText(const QString& code)
{
    // "D" loads as "Divorcée (e)", not as the list item "Divorcé (e)": operators know it so.
    if (code == u"C")
        return u"Célibataire"_s;
    if (code == u"M")
        return u"Marié (e)"_s;
    if (code == u"D")
        return u"Divorcée (e)"_s;
    if (code == u"V")
        return u"Veuf (veuve)"_s;
    return {};
}

// The stored row of the form: codes from the first letter of the combo texts, "x" and "0" in
// the empty fields that have them, the salary in hundredths.
Employee employeeRow(const EmployeeEntry& e)
{
    const QString x = u"x"_s;
    const QString zero = u"0"_s;
    // Statut, situation and sexe keep the first letter of the combo text, so "Permanent" gives "P"
    // and "Marié (e)" gives "M". The salary "1 500,5" becomes "150050".
    return { e.mat.trimmed(), e.nom.trimmed(), e.prenom.trimmed(), e.dateNais.trimmed(),
        orDefault(e.adresse.trimmed(), x), orDefault(e.wilaya.trimmed(), x),
        orDefault(e.fonc.trimmed(), x), orDefault(e.af.trimmed(), x),
        orDefault(e.clas.trimmed(), x), orDefault(e.ech.trimmed(), zero), e.dateEnt.trimmed(),
        e.dateSor.trimmed(), e.motifSor.trimmed(), e.statut.trimmed().left(1),
        e.sf.trimmed().left(1), orDefault(e.enf.trimmed(), zero), e.numss.trimmed(),
        e.sexe.trimmed().left(1), e.numCpte.trimmed(), e.bank.trimmed(),
        AmountToCents(e.salary.trimmed()), e.cash ? u"E"_s : u"V"_s };
}

} // namespace

QString employeeEntryError(const EmployeeEntry& entry)
{
    // The checks run on the mapped row, so trimming, first letters and the "0" defaults are
    // already applied. Only the salary is checked as typed.
    const Employee v = employeeRow(entry);
    const QString salary = entry.salary.trimmed();
    // numberFieldError refuses both a non-numeric text and one with more than 15 integer digits.
    // The second salary check keeps its message only for a numeric salary, so a non-numeric one is
    // reported by the shorter message alone.
    const QString salaryError = numberFieldError(QString::fromUtf16(kSalaryCaption), salary, false);
    // A bank without an account and an account without a bank are each refused; both empty is
    // accepted.
    const bool hasBank = !v.bank.isEmpty();
    const bool hasAccount = !v.numCpte.isEmpty();

    // Every check runs; the operator is told the last one that failed.
    const std::pair<bool, QString> checks[] = {
        { !v.mat.isEmpty(), u"Matricule incorrect !"_s },
        { !v.nom.isEmpty(), u"Nom de salarié incorrect !"_s },
        { !v.prenom.isEmpty(), u"Prénom incorrect !"_s },
        { v.statut == u"P" || v.statut == u"T", u"Statut incorrect !"_s },
        { v.sf == u"C" || v.sf == u"M" || v.sf == u"D" || v.sf == u"V",
            u"Situation familiale incorrecte !"_s },
        { !(hasBank && !hasAccount), u"N° de compte incorrect !"_s },
        { !(hasAccount && !hasBank), u"Banque incorrecte !"_s },
        { IsNumericText(salary), u"Salaire de base incorrect !"_s },
        // A number too long for the stored hundredths is named with its limit.
        { !IsNumericText(salary) || salaryError.isEmpty(), salaryError },
        // Dates and counts are read back by the documents: only real ones are stored.
        { isDateText(v.dateNais), dateError(u"Date de naissance"_s) },
        { isDateText(v.dateEnt), dateError(u"Date d'entrée"_s) },
        { isDateText(v.dateSor), dateError(u"Date de sortie"_s) },
        { isCountText(v.ech), countError(u"Echelon"_s) },
        { isCountText(v.enf), countError(u"Nbre d'enfants"_s) },
    };
    QString message;
    // Later entries win: with an empty matricule and the birth date 31/02/2020, the date message
    // is returned.
    for (const auto& [passed, text] : checks)
        if (!passed)
            message = text;
    return message;
}

bool storeEmployee(Session& session, const EmployeeEntry& entry)
{
    const QString error = employeeEntryError(entry);
    if (!error.isEmpty()) {
        // Nothing is written, and the operator sees the single message.
        session.dialogs().message(u"Erreur"_s, error);
        return false;
    }
    const Employee employee = employeeRow(entry);
    const bool written = writeEmployee(session.pers, employee);
    // Cash-paid employees add the empty name once too; the combos leave it out.
    addBankIfMissing(session.fbank, employee.bank);
    return written;
}

std::optional<EmployeeEntry> readEmployeeEntry(Session& session, const QString& mat)
{
    // The matricule is trimmed before the lookup, so " 12 " finds "12".
    const auto found = findEmployee(session.pers, mat.trimmed());
    if (!found)
        return std::nullopt;
    const auto v = [](const QString& text) { return text.trimmed(); };
    const Employee& row = *found;
    EmployeeEntry e;
    e.mat = v(row.mat);
    e.nom = v(row.nom);
    e.prenom = v(row.prenom);
    e.dateNais = v(row.dateNais);
    e.adresse = withoutPlaceholder(v(row.adresse));
    e.wilaya = withoutPlaceholder(v(row.wilaya));
    e.fonc = withoutPlaceholder(v(row.fonc));
    e.af = withoutPlaceholder(v(row.af));
    e.clas = withoutPlaceholder(v(row.clas));
    e.ech = v(row.ech);
    e.dateEnt = v(row.dateEnt);
    e.dateSor = v(row.dateSor);
    e.motifSor = v(row.motifSor);
    // Any stored statut other than "P", an empty one included, shows as Temporaire. Likewise any
    // sexe other than "M" shows as Féminin.
    e.statut = v(row.statut) == u"P" ? u"Permanent"_s : u"Temporaire"_s;
    e.sf = familyText(v(row.sf));
    e.enf = v(row.enf);
    e.numss = v(row.numss);
    e.sexe = v(row.sexe) == u"M" ? u"Masculin"_s : u"Féminin"_s;
    e.numCpte = v(row.numCpte);
    e.bank = v(row.bank);
    // Stored hundredths become a decimal text: "150050" shows as "1500.50".
    e.salary = CentsToAmount(v(row.salbase));
    // Any mode other than "E" loads as a transfer.
    e.cash = v(row.modep) == u"E";
    return e;
}

bool removeEmployee(Session& session, const QString& mat)
{
    const QString key = mat.trimmed();
    // This check comes before the question, so the confirmation appears only for an existing
    // matricule.
    if (!employeeExists(session.pers, key)) {
        session.dialogs().message(u"Erreur"_s, u"Matricule introuvable ! "_s);
        return false;
    }
    if (!session.dialogs().askYesNo(u"Confirmation"_s,
            u"ATTENTION! Si vous supprimez ce salarié, même sa paye sera également supprimée. "
            "Etes-vous sûr de vouloir supprimer définitivement cet agent?"_s))
        return false;
    // Each delete is tried even when the one before failed; the blocked pay (Fbloc) stays.
    deleteEmployeeRow(session.pers, key);
    deletePayElementsOf(session.paye, key);
    deletePayslipLinesOf(session.bul, key);
    // Returns true once confirmed, whatever the three deletes returned.
    return true;
}

ReportTable employeeChoices(Session& session, EmployeeOrder order)
{
    ReportTable table;
    table.addColumn(u"Matricule"_s, 60);
    table.addColumn(u"                     Nom et Prénoms"_s, 200);
    const std::vector<Employee> employees = allEmployees(session.pers, order);
    table.rows.reserve(employees.size());
    for (const Employee& e : employees)
        table.addRow({ e.mat, e.fullName() });
    return table;
}

ReportTable personnelListColumns()
{
    ReportTable table;
    table.addColumn(u"Matricule"_s, 60);
    table.addColumn(u" Nom et Prénoms "_s, 200);
    table.addColumn(u" Date d'entrée "_s, 100, Align::Centre);
    table.addColumn(u" Fonction "_s, 150);
    table.addColumn(u" Cat./Sec./Ech."_s, 100);
    table.addColumn(u" Sit.Fam."_s, 70);
    table.addColumn(u" N° séc.sociale"_s, 100);
    return table;
}

ReportTable personnelList(Session& session, EmployeeOrder order)
{
    // The columns come from personnelListColumns, so the seven cells added per row must stay in
    // its order.
    ReportTable table = personnelListColumns();
    const std::vector<Employee> employees = allEmployees(session.pers, order);
    table.rows.reserve(employees.size());
    for (const Employee& e : employees) {
        const auto v = [](const QString& text) { return text.trimmed(); };
        // Cat./Sec./Ech. joins class and echelon as "A/3". Sit.Fam. joins the situation code and
        // the child count, so "M" with 2 children shows "M2".
        table.addRow({ v(e.mat), v(e.nom) + u' ' + v(e.prenom), v(e.dateEnt), v(e.fonc),
            v(e.clas) + u'/' + v(e.ech), v(e.sf) + v(e.enf), v(e.numss) });
    }
    return table;
}

ReportTable employeePickerList(Session& session)
{
    ReportTable table;
    table.addColumn(u"Matricule"_s, 100);
    table.addColumn(u"Nom"_s, 200);
    table.addColumn(u"Prénoms"_s, 200);
    // Sorted by name. Both PickEmployee versions read the three columns back by position:
    // matricule, name and first names.
    const std::vector<Employee> employees = allEmployees(session.pers, EmployeeOrder::ByName);
    table.rows.reserve(employees.size());
    for (const Employee& e : employees)
        table.addRow({ e.mat, e.nom, e.prenom });
    return table;
}

std::optional<PickedEmployee> PickEmployee(Session& session)
{
    const ReportTable list = employeePickerList(session);
    // When no row is chosen, no employee is returned. Otherwise the chosen index reads the same
    // three columns.
    const auto row = session.dialogs().chooseRow(u"Sélectionnez un salarié sur la liste"_s, list);
    if (!row)
        return std::nullopt;
    return PickedEmployee { list.text(size_t(*row), 0), list.text(size_t(*row), 1),
        list.text(size_t(*row), 2) };
}

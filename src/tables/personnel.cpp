#include "personnel.h"

#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectEmployee = u"SELECT * FROM Fpers WHERE Mat=?"_s;
const QString kUpdateEmployee
    = u"Update FPers set nom=?,prenom=?,datenais=?,adresse=?,wilaya=?,fonc=?,af=?,clas=?,ech=?,"
      "dateent=?,datesor=?,motifsor=?,statut=?,sf=?,enf=?,numss=?,sexe=?,numcpte=?,bank=?,"
      "salbase=?,modep=? WHERE Mat=?"_s;
const QString kInsertEmployee
    = u"INSERT INTO FPers (Mat,Nom,Prenom,DateNais,Adresse,Wilaya,Fonc,Af,Clas,Ech,DateEnt,"
      "DateSor,MotifSor,Statut,Sf,Enf,Numss,Sexe,NumCpte,Bank,Salbase,modep) "
      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_s;
const QString kSelectBank = u"SELECT * FROM Fbank WHERE bank=?"_s;
const QString kInsertBank = u"INSERT INTO Fbank (bank) VALUES (?)"_s;
const QString kDeleteEmployee = u"Delete from fpers WHERE Mat=?"_s;
const QString kDeleteElements = u"Delete from fpaye WHERE Mat=?"_s;
const QString kDeleteLines = u"Delete from fbul WHERE Mat=?"_s;
const QString kEmployeesByMatricule = u"SELECT * FROM Fpers order by mat"_s;
const QString kEmployeesByName = u"SELECT * FROM Fpers order by nom,prenom"_s;
const QString kUsedFunctions
    = u"SELECT DISTINCT Fonc FROM Fpers WHERE Fonc<>? AND Fonc<>? ORDER BY Fonc"_s;
const QString kUsedAssignments
    = u"SELECT DISTINCT Af FROM Fpers WHERE Af<>? AND Af<>? ORDER BY Af"_s;
const QString kBankNames = u"SELECT DISTINCT bank FROM Fbank WHERE bank<>? ORDER BY bank"_s;

// Fpers column positions.
enum Column {
    Mat,
    Nom,
    Prenom,
    DateNais,
    Adresse,
    Wilaya,
    Fonc,
    Af,
    Clas,
    Ech,
    DateEnt,
    DateSor,
    MotifSor,
    Statut,
    Sf,
    Enf,
    Numss,
    Sexe,
    NumCpte,
    Bank,
    Salbase,
    Modep,
    ColumnCount
};

QString orDefault(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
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

Rows employees(Session& session, EmployeeOrder order)
{
    Rows rows;
    CheckDatabaseQuery(session.pers,
        order == EmployeeOrder::ByMatricule ? kEmployeesByMatricule : kEmployeesByName, {}, &rows);
    return rows;
}

QStringList firstColumn(Store& store, const QString& sql, const QStringList& params)
{
    Rows rows;
    CheckDatabaseQuery(store, sql, params, &rows);
    QStringList values;
    values.reserve(qsizetype(rows.size()));
    for (const QStringList& r : rows)
        values << r.value(0);
    return values;
}

// The 22 Fpers values in column order: codes from the first letter of the combo texts,
// "x" and "0" in the empty fields that have them, the salary in hundredths.
QStringList employeeValues(const EmployeeEntry& e)
{
    const QString x = u"x"_s;
    const QString zero = u"0"_s;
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
    const QStringList v = employeeValues(entry);
    const QString salary = entry.salary.trimmed();
    const QString salaryError = numberFieldError(QString::fromUtf16(kSalaryCaption), salary, false);
    const bool hasBank = !v[Bank].isEmpty();
    const bool hasAccount = !v[NumCpte].isEmpty();

    // Every check runs; the operator is told the last one that failed.
    const std::pair<bool, QString> checks[] = {
        { !v[Mat].isEmpty(), u"Matricule incorrect !"_s },
        { !v[Nom].isEmpty(), u"Nom de salarié incorrect !"_s },
        { !v[Prenom].isEmpty(), u"Prénom incorrect !"_s },
        { v[Statut] == u"P" || v[Statut] == u"T", u"Statut incorrect !"_s },
        { v[Sf] == u"C" || v[Sf] == u"M" || v[Sf] == u"D" || v[Sf] == u"V",
            u"Situation familiale incorrecte !"_s },
        { !(hasBank && !hasAccount), u"N° de compte incorrect !"_s },
        { !(hasAccount && !hasBank), u"Banque incorrecte !"_s },
        { IsNumericText(salary), u"Salaire de base incorrect !"_s },
        // A number too long for the stored hundredths is named with its limit.
        { !IsNumericText(salary) || salaryError.isEmpty(), salaryError },
    };
    QString message;
    for (const auto& [passed, text] : checks)
        if (!passed)
            message = text;
    return message;
}

bool SaveEmployee(Session& session, const EmployeeEntry& entry)
{
    const QString error = employeeEntryError(entry);
    if (!error.isEmpty()) {
        session.dialogs().message(u"Erreur"_s, error);
        return false;
    }
    const QStringList values = employeeValues(entry);
    const QString& mat = values[Mat];
    bool written;
    if (queryHasRow(session.pers, kSelectEmployee, { mat }))
        written = CheckDataBaseUpdate(session.pers, kUpdateEmployee, values.mid(1) << mat);
    else
        written = CheckDataBaseUpdate(session.pers, kInsertEmployee, values);

    // Cash-paid employees add the empty name once too; the combos leave it out.
    const QString& bank = values[Bank];
    if (!queryHasRow(session.fbank, kSelectBank, { bank }))
        CheckDataBaseUpdate(session.fbank, kInsertBank, { bank });
    return written;
}

std::optional<EmployeeEntry> LoadEmployee(Session& session, const QString& mat)
{
    QStringList row;
    if (!queryFirstRow(session.pers, kSelectEmployee, { mat.trimmed() }, &row))
        return std::nullopt;
    for (QString& value : row)
        value = value.trimmed();
    while (row.size() < ColumnCount)
        row << QString();
    EmployeeEntry e;
    e.mat = row[Mat];
    e.nom = row[Nom];
    e.prenom = row[Prenom];
    e.dateNais = row[DateNais];
    e.adresse = row[Adresse];
    e.wilaya = row[Wilaya];
    e.fonc = row[Fonc];
    e.af = row[Af];
    e.clas = row[Clas];
    e.ech = row[Ech];
    e.dateEnt = row[DateEnt];
    e.dateSor = row[DateSor];
    e.motifSor = row[MotifSor];
    e.statut = row[Statut] == u"P" ? u"Permanent"_s : u"Temporaire"_s;
    e.sf = familyText(row[Sf]);
    e.enf = row[Enf];
    e.numss = row[Numss];
    e.sexe = row[Sexe] == u"M" ? u"Masculin"_s : u"Féminin"_s;
    e.numCpte = row[NumCpte];
    e.bank = row[Bank];
    e.salary = CentsToAmount(row[Salbase]);
    e.cash = row[Modep] == u"E";
    return e;
}

bool DeleteEmployee(Session& session, const QString& mat)
{
    const QString key = mat.trimmed();
    if (!queryHasRow(session.pers, kSelectEmployee, { key })) {
        session.dialogs().message(u"Erreur"_s, u"Matricule introuvable ! "_s);
        return false;
    }
    if (!session.dialogs().askYesNo(u"Confirmation"_s,
            u"ATTENTION! Si vous supprimez ce salarié, même sa paye sera également supprimée. "
            "Etes-vous sûr de vouloir supprimer définitivement cet agent?"_s))
        return false;
    // Each delete is tried even when the one before failed; the blocked pay (Fbloc) stays.
    CheckDataBaseUpdate(session.pers, kDeleteEmployee, { key });
    CheckDataBaseUpdate(session.paye, kDeleteElements, { key });
    CheckDataBaseUpdate(session.bul, kDeleteLines, { key });
    return true;
}

ReportTable employeeChoices(Session& session, EmployeeOrder order)
{
    ReportTable table;
    table.addColumn(u"Matricule"_s, 60);
    table.addColumn(u"                     Nom et Prénoms"_s, 200);
    const Rows rows = employees(session, order);
    table.rows.reserve(rows.size());
    for (const QStringList& r : rows)
        table.addRow({ r.value(Mat), r.value(Nom) + u' ' + r.value(Prenom) });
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
    ReportTable table = personnelListColumns();
    const Rows rows = employees(session, order);
    table.rows.reserve(rows.size());
    for (const QStringList& r : rows) {
        const auto v = [&r](int column) { return r.value(column).trimmed(); };
        table.addRow({ v(Mat), v(Nom) + u' ' + v(Prenom), v(DateEnt), v(Fonc),
            v(Clas) + u'/' + v(Ech), v(Sf) + v(Enf), v(Numss) });
    }
    return table;
}

ReportTable employeePickerList(Session& session)
{
    ReportTable table;
    table.addColumn(u"Matricule"_s, 100);
    table.addColumn(u"Nom"_s, 200);
    table.addColumn(u"Prénoms"_s, 200);
    const Rows rows = employees(session, EmployeeOrder::ByName);
    table.rows.reserve(rows.size());
    for (const QStringList& r : rows)
        table.addRow({ r.value(Mat), r.value(Nom), r.value(Prenom) });
    return table;
}

QStringList usedFunctions(Session& session)
{
    return firstColumn(session.pers, kUsedFunctions, { u"x"_s, QString() });
}

QStringList usedAssignments(Session& session)
{
    return firstColumn(session.pers, kUsedAssignments, { u"x"_s, QString() });
}

QStringList bankNames(Session& session)
{
    return firstColumn(session.fbank, kBankNames, { QString() });
}

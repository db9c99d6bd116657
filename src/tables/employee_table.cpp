/*
 * Reads and writes Fpers, one row per employee keyed by matricule, through fixed SQL texts. Rows
 * from SELECT * are mapped by position through the Column enum into Employee, and values gives the
 * same order back for writing. read runs a query and maps each row. writeEmployee chooses between
 * UPDATE and INSERT by first checking whether the matricule exists.
 */
#include "employee_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectEmployee = u"SELECT * FROM Fpers WHERE Mat=?"_s;
const QString kEmployeesByMatricule = u"SELECT * FROM Fpers order by mat"_s;
const QString kEmployeesByName = u"SELECT * FROM Fpers order by nom,prenom"_s;
const QString kPayBases = u"SELECT Mat, Salbase FROM Fpers order by mat"_s;
const QString kEmployeesInRange = u"SELECT * FROM Fpers WHERE mat>=? and mat<=? order by mat"_s;
const QString kEmployeesOfBank = u"SELECT * FROM Fpers where bank=? order by nom,prenom"_s;
const QString kMatriculeBounds = u"SELECT Min(mat), Max(mat) FROM Fpers"_s;
const QString kUpdateEmployee
    = u"Update FPers set nom=?,prenom=?,datenais=?,adresse=?,wilaya=?,fonc=?,af=?,clas=?,ech=?,"
      "dateent=?,datesor=?,motifsor=?,statut=?,sf=?,enf=?,numss=?,sexe=?,numcpte=?,bank=?,"
      "salbase=?,modep=? WHERE Mat=?"_s;
const QString kInsertEmployee
    = u"INSERT INTO FPers (Mat,Nom,Prenom,DateNais,Adresse,Wilaya,Fonc,Af,Clas,Ech,DateEnt,"
      "DateSor,MotifSor,Statut,Sf,Enf,Numss,Sexe,NumCpte,Bank,Salbase,modep) "
      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_s;
const QString kDeleteEmployee = u"Delete from fpers WHERE Mat=?"_s;
const QString kUsedFunctions
    = u"SELECT DISTINCT Fonc FROM Fpers WHERE Fonc<>? AND Fonc<>? ORDER BY Fonc"_s;
const QString kUsedAssignments
    = u"SELECT DISTINCT Af FROM Fpers WHERE Af<>? AND Af<>? ORDER BY Af"_s;

// The physical order of Fpers: readers of SELECT * depend on it.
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
};

Employee fromRow(const QStringList& r)
{
    // QStringList::value returns an empty text for a missing index, so a short row gives empty
    // fields instead of failing.
    return Employee { r.value(Mat), r.value(Nom), r.value(Prenom), r.value(DateNais),
        r.value(Adresse), r.value(Wilaya), r.value(Fonc), r.value(Af), r.value(Clas), r.value(Ech),
        r.value(DateEnt), r.value(DateSor), r.value(MotifSor), r.value(Statut), r.value(Sf),
        r.value(Enf), r.value(Numss), r.value(Sexe), r.value(NumCpte), r.value(Bank),
        r.value(Salbase), r.value(Modep) };
}

// The values in column order, the matricule first.
QStringList values(const Employee& e)
{
    return { e.mat, e.nom, e.prenom, e.dateNais, e.adresse, e.wilaya, e.fonc, e.af, e.clas, e.ech,
        e.dateEnt, e.dateSor, e.motifSor, e.statut, e.sf, e.enf, e.numss, e.sexe, e.numCpte, e.bank,
        e.salbase, e.modep };
}

// Rows become Employees in the order the SQL returns them; a query with no rows gives an empty
// list.
std::vector<Employee> read(Store& pers, const QString& sql, const QStringList& params = {})
{
    Rows rows;
    CheckDatabaseQuery(pers, sql, params, &rows);
    std::vector<Employee> employees;
    employees.reserve(rows.size());
    for (const QStringList& row : rows)
        employees.push_back(fromRow(row));
    return employees;
}

} // namespace

std::optional<Employee> findEmployee(Store& pers, const QString& mat)
{
    QStringList row;
    if (!queryFirstRow(pers, kSelectEmployee, { mat }, &row))
        return std::nullopt;
    return fromRow(row);
}

bool employeeExists(Store& pers, const QString& mat)
{
    return queryHasRow(pers, kSelectEmployee, { mat });
}

std::vector<Employee> allEmployees(Store& pers, EmployeeOrder order)
{
    // Any order other than ByMatricule sorts by name, then by first names.
    return read(
        pers, order == EmployeeOrder::ByMatricule ? kEmployeesByMatricule : kEmployeesByName);
}

std::vector<PayBase> payBases(Store& pers)
{
    std::vector<PayBase> bases;
    // Only two columns per row: position 0 is the matricule and 1 the base salary, as the query
    // lists them.
    forEachRow(pers, kPayBases, {}, [&bases](const RowReader& r) {
        bases.push_back({ r.text(0), r.text(1) });
    });
    return bases;
}

std::vector<Employee> employeesInRange(Store& pers, const QString& from, const QString& to)
{
    // Both bounds are inclusive and compared as texts, so from "10" to "20" also takes "100",
    // which sorts between them.
    return read(pers, kEmployeesInRange, { from, to });
}

std::vector<Employee> employeesOfBank(Store& pers, const QString& bank)
{
    return read(pers, kEmployeesOfBank, { bank });
}

std::pair<QString, QString> matriculeBounds(Store& pers)
{
    QStringList row;
    // With no row read, both texts of the pair are empty.
    if (!queryFirstRow(pers, kMatriculeBounds, {}, &row))
        return {};
    return { row.value(0), row.value(1) };
}

bool writeEmployee(Store& pers, const Employee& employee)
{
    const QStringList v = values(employee);
    if (employeeExists(pers, employee.mat))
        return CheckDataBaseUpdate(pers, kUpdateEmployee, v.mid(1) << employee.mat);
    return CheckDataBaseUpdate(pers, kInsertEmployee, v);
}

bool deleteEmployeeRow(Store& pers, const QString& mat)
{
    return CheckDataBaseUpdate(pers, kDeleteEmployee, { mat });
}

QStringList usedFunctions(Store& pers)
{
    // The two parameters exclude the "x" placeholder stored in empty fields and the empty text.
    return queryFirstColumn(pers, kUsedFunctions, { u"x"_s, QString() });
}

QStringList usedAssignments(Store& pers)
{
    // Same filters as usedFunctions, applied to the assignment column.
    return queryFirstColumn(pers, kUsedAssignments, { u"x"_s, QString() });
}

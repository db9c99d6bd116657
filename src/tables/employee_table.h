#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// One row of Fpers, every column as stored.
struct Employee {
    QString mat;
    QString nom;
    QString prenom;
    QString dateNais;
    QString adresse;
    QString wilaya;
    QString fonc;
    QString af;
    QString clas;
    QString ech;
    QString dateEnt;
    QString dateSor;
    QString motifSor;
    QString statut; // "P" or "T"
    QString sf; // "C", "M", "D" or "V"
    QString enf;
    QString numss;
    QString sexe; // "M" or "F"
    QString numCpte;
    QString bank;
    QString salbase; // hundredths
    QString modep; // "E" cash, "V" transfer

    // "NOM PRENOMS", as lists and documents show an employee.
    QString fullName() const { return nom + u' ' + prenom; }
};

enum class EmployeeOrder { ByMatricule, ByName };

// The employee of a matricule; none when Fpers has no such row (or the read failed, reported).
std::optional<Employee> findEmployee(Store& pers, const QString& mat);
bool employeeExists(Store& pers, const QString& mat);
std::vector<Employee> allEmployees(Store& pers, EmployeeOrder order = EmployeeOrder::ByMatricule);
// Each employee's matricule and base salary, in matricule order: all the calculation of the
// month reads of the personnel.
struct PayBase {
    QString mat;
    QString salbase;
};
std::vector<PayBase> payBases(Store& pers);
// Matricules from..to, compared as texts, in matricule order.
std::vector<Employee> employeesInRange(Store& pers, const QString& from, const QString& to);
// The employees paid into a bank, by name.
std::vector<Employee> employeesOfBank(Store& pers, const QString& bank);
// The smallest and largest matricule (texts), empty when there is no employee.
std::pair<QString, QString> matriculeBounds(Store& pers);

// Updates the row of the employee's matricule, or inserts it when there is none.
bool writeEmployee(Store& pers, const Employee& employee);
bool deleteEmployeeRow(Store& pers, const QString& mat);

// Job titles and assignments in use, "x" placeholders and empty texts left out.
QStringList usedFunctions(Store& pers);
QStringList usedAssignments(Store& pers);

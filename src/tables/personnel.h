#pragma once

#include "employee_table.h"
#include "shell/report_table.h"

#include <QString>
#include <QStringList>
#include <optional>

class Session;

// The personnel form as the operator left it: every field as its text, the coded combos
// (status, family situation, sex) as the text shown, the salary as typed. The defaults are
// those of a form freshly opened, so a caller sets only what it needs.
struct EmployeeEntry {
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
    QString statut = QStringLiteral("Permanent");
    // Loading an employee whose code is unknown leaves this null: the form keeps its text.
    QString sf = QStringLiteral("Célibataire");
    QString enf;
    QString numss;
    QString sexe = QStringLiteral("Masculin");
    QString numCpte;
    QString bank;
    QString salary; // "45 000.50"
    bool cash = true; // "Salaire versé en espèce"
};

inline constexpr char16_t kSalaryCaption[] = u"Salaire de base:";

// Runs every check of the personnel form in order; the message of the last one that
// failed, or an empty text when the entry may be saved.
QString employeeEntryError(const EmployeeEntry& entry);

// Checks the entry and, when it passes, writes Fpers (update when the matricule exists,
// else insert) and adds its bank to Fbank when missing. A refused entry is shown once,
// titled "Erreur". True when the employee was written.
bool storeEmployee(Session& session, const EmployeeEntry& entry);

// The employee of a matricule as the form shows him, the "x" of an empty optional field as an
// empty text; none when Fpers has no such matricule.
std::optional<EmployeeEntry> readEmployeeEntry(Session& session, const QString& mat);

// Deletes the employee with his pay elements and payslip lines of the month, after the
// operator confirmed; his blocked pay stays. False when he is unknown or it was declined.
bool removeEmployee(Session& session, const QString& mat);

// The employee list beside the form: matricule, then surname and first names.
ReportTable employeeChoices(Session& session, EmployeeOrder order);
// The personnel list tab: one line per employee, family situation and children as "M2".
ReportTable personnelListColumns();
ReportTable personnelList(Session& session, EmployeeOrder order);
// The picker's list: matricule, surname, first names as stored, by name.
ReportTable employeePickerList(Session& session);

struct PickedEmployee {
    QString mat;
    QString nom;
    QString prenom;
};
// Shows the picker's list, titled "Sélectionnez un salarié sur la liste", and returns the
// employee clicked; none when it was closed.
std::optional<PickedEmployee> PickEmployee(Session& session);

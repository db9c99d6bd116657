#pragma once

#include "pay_element_table.h"
#include "payslip_lines.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

class Progress;
class Session;

// The pay calculation: turns the month's pay elements into payslip lines.
// One employee ("Calculer"): his lines are replaced in one transaction.
void CalculateOneEmployee(Session& session, const QString& mat, Progress& employee);
// Every employee of the month ("Calculer la paye pour l'ensemble des employés"), committed
// employee by employee; employee shows the engine's progress, run the whole run's.
void CalculateAllEmployees(Session& session, Progress& employee, Progress& run);

// What the engine knows of an employee before reading his pay elements. Amounts and the
// hourly rate are in hundredths.
struct PayInputs {
    QString mat;
    qint64 salary = 0; // S, the monthly base salary
    qint64 days = 0; // jo, working days of the period
    qint64 hours = 0; // hn, working hours of the period
    qint64 hourlyRate = 0; // H, trunc(S / hn) after its single-precision round trip
};
// S, jo, hn and H of an employee; H is 0 when the period has no working hours.
PayInputs PreparePayInputs(const Session& session, const QString& mat, const QString& salbase);

// The rubric flags a payslip line needs.
struct PayRubric {
    QString ar; // "A" gain, "R" deduction
    int formula = 0; // 0 to 11
    QString imp; // "O" taxable
    QString baseSS; // "O" enters the social-security base
    QString baseIrg; // "O" enters the income-tax base
};

// A formula-10 rubric: its contribution is a rate of the social-security base.
struct Contribution {
    int code = 0;
    QString imp;
};

// The month's rules, read once per calculation: nothing changes them while it runs.
struct PayRules {
    QHash<int, PayRubric> rubrics; // by code
    std::vector<Contribution> contributions; // in the table's order
    bool hasScale = false; // Firg holds at least one row
    qint64 scaleTop = 0; // its largest key
    qint64 scaleTopTax = 0; // the tax of that key, whole dinars

    // False (the database message shown) when a table could not be read.
    bool load(Session& session);
};

// What the calculation reads of an employee before computing his lines: the whole month's run
// reads them for everybody in one pass.
struct EmployeeRows {
    std::vector<PayElement> elements; // his pay elements, in code order
    std::vector<LineKey> lines; // the keys of his stored payslip lines
};

// Reads the employee's pay elements (unless given) and writes his payslip lines in place of
// his earlier ones. False when a statement failed: the caller then rolls back and keeps his
// old lines.
bool ComputePayslip(Session& session, const PayRules& rules, const PayInputs& inputs,
    Progress& progress, const EmployeeRows* known = nullptr);

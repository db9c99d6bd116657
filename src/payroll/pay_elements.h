#pragma once

#include "shell/report_table.h"

#include <QString>
#include <QStringList>
#include <optional>

class Session;

// What the payroll window offers to choose from when it opens: the employee numbers for its
// three matricule boxes and the rubrics that can be entered as pay elements.
struct PayrollChoices {
    QStringList matricules;
    ReportTable rubrics; // "Code", label
};
PayrollChoices payrollChoices(Session& session);

// The rubric lookups of the entry fields: the label of a typed code, the code of a typed label.
std::optional<QString> rubricLabelOfCode(Session& session, const QString& code);
std::optional<QString> rubricCodeOfLabel(Session& session, const QString& label);

// The entry fields of a pay element, as typed.
struct PayElementEntry {
    QString mat;
    QString code;
    QString label;
    QString base;
    QString rate;
    QString amount;
    QString complement;
};

enum class SaveOutcome {
    Refused, // a check failed: nothing stored, the fields keep their texts
    Stored,
    Failed, // the store refused the write (already reported)
};

// Checks the entry and stores it as the employee's element for that rubric, replacing the
// one already there. Rubric 100 without a base takes the month's working days, which then
// show in entry.base.
SaveOutcome SavePayElement(Session& session, PayElementEntry& entry);

// Deletes the element of the employee for the code's rubric, when there is one.
void DeletePayElement(Session& session, const QString& mat, const QString& code);

// The element list with its columns and no row.
ReportTable payElementColumns();
// The employee's elements in code order, each complement on a row of its own under its
// element: "Code", label, base, rate, amount.
ReportTable ListPayElements(Session& session, const QString& mat);

// The message refusing an entry whose formula needs a number it lacks; empty when none.
QString requiredNumberError(
    int formula, const QString& base, const QString& rate, const QString& amount);

#pragma once

#include "shell/report_table.h"

#include <QString>
#include <optional>

class Session;

// The designation of a rubric, or "rubrique inconnue code=" followed by the code.
QString LookupRubricLabel(Session& session, int code);

// The rubric form as the operator left it: option buttons and check boxes as flags, the
// other controls as their texts.
struct RubricEntry {
    QString code;
    QString label;
    bool gain = false; // "MONTANT A AJOUTER  (GAINS)" selected
    bool taxable = false; // "MONTANT IMPOSABLE" selected
    bool baseSS = false;
    bool baseIrg = false;
    QString formula; // the formula combo's text, "03 - % sur le salaire de base"
    QString fixedAmount; // typed amount, "1500.5"
    QString fixedRate;
};

// Captions of the default-value fields: the number checks name them.
inline constexpr char16_t kFixedAmountCaption[] = u"Montant fixé par défaut:";
inline constexpr char16_t kFixedRateCaption[] = u"Taux fixé par défaut:";

// Runs every check of the rubric form in order; the message of the last one that failed,
// or an empty text when the entry may be saved.
QString rubricEntryError(const RubricEntry& entry);

// The question to ask when the flags contradict the code's range (a code among the taxable
// gains saved as a deduction...), naming both; an empty text when they agree.
QString rubricRangeQuestion(const RubricEntry& entry);

// Checks the entry and, when it passes, writes Frub (update when the code exists, else
// insert). A refused entry is shown once, titled "Erreur de saisie"; flags that contradict
// the code's range are written only when the operator confirms. True when written.
bool storeRubric(Session& session, const RubricEntry& entry);

// "Supprimer": deletes the rubric of the code once the operator confirmed. Refuses, saying
// why, an unknown code, a reserved or section code, and a rubric used by an element or a
// payslip line of the month. True when deleted.
bool removeRubric(Session& session, const QString& code);

// The rubric of a code as the form shows it (the formula as its label, amounts as
// decimals); none when Frub has no such code.
std::optional<RubricEntry> loadRubric(Session& session, const QString& code);

// The rubric list: every Frub row by code, each section row ("99") coloured and followed by
// an empty row. The form's list has a wider designation column than the list tab's.
enum class RubricListKind { Form, ListTab };
ReportTable rubricListColumns(RubricListKind kind);
ReportTable rubricList(Session& session, RubricListKind kind);

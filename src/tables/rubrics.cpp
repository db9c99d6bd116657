/*
 * Validates, saves, loads, lists and deletes payroll rubrics kept in the session's frub store, and
 * translates between the form's texts and the stored Rubric record. A RubricEntry passes
 * rubricEntryError, then rubricRangeQuestion, before storeRubric writes it. loadRubric does the
 * reverse: it turns the stored "A"/"O" texts and cents back into the form's flags and decimals.
 * rubricListColumns fixes the column layout, and rubricList fills it row by row in the same order.
 * removeRubric refuses reserved codes and codes still named by the month's pay elements or payslip
 * lines, and only then asks for confirmation.
 */
#include "rubrics.h"

#include "payroll/pay_element_table.h"
#include "payroll/payslip_lines.h"
#include "rubric_table.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "shell/vocabulary.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb kSectionColour = rgb(54, 67, 176);

QString yesNo(bool flag)
{
    // loadRubric reads back only "O" as set, so any other stored text shows as unchecked.
    return flag ? u"O"_s : u"N"_s;
}

// The formula is the first two characters of the combo text ("03 - % sur ..."); an empty
// text is formula 0, anything but a whole number is no formula at all.
std::optional<qint64> formulaValue(const QString& comboText)
{
    // Example: "03 - % sur ..." gives "03" and so 3, while " 3 - ..." trims to "3". A head such as
    // "ab" fails the pattern, so there is no formula and rubricEntryError refuses the entry.
    const QString head = comboText.left(2).trimmed();
    if (head.isEmpty())
        return 0;
    static const QRegularExpression number(u"^-?[0-9]+$"_s);
    if (!number.match(head).hasMatch())
        return std::nullopt;
    return integerValue(head);
}

// Codes are whole numbers: a decimal code would be stored as a real and never found again.
bool isCodeText(const QString& code)
{
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    return digits.match(code).hasMatch();
}

// Codes the form refuses: the calculation computes them itself.
bool isReservedCode(qint64 code)
{
    return code == 300 || code == 400 || code == 406 || code == 484 || code == 500;
}

// A code range as the form explains it, and the flags of the rubrics it holds.
struct CodeRange {
    int first;
    int last;
    const char16_t* name;
    bool gain;
    bool taxable;
};
// The four ranges do not overlap. Codes ending in 99 and code 500 fall in none of them, so
// rubricRangeQuestion never questions those.
constexpr CodeRange kCodeRanges[] = {
    { 100, 198, u"gains imposables", true, true },
    { 200, 298, u"gains non imposables", true, false },
    { 300, 398, u"retenues non imposables", false, false },
    { 400, 498, u"retenues imposables", false, true },
};

// "0001, 0002, 0003, 0004, 0005, …": enough matricules for the operator to find the others.
QString someMatricules(const QStringList& mats)
{
    constexpr int shown = 5;
    // mid copes with lists shorter than five. Seven matricules show the first five followed by the
    // ellipsis.
    QString text = mats.mid(0, shown).join(u", "_s);
    if (mats.size() > shown)
        text += u", …"_s;
    return text;
}

} // namespace

QString LookupRubricLabel(Session& session, int code)
{
    // The code is looked up by its decimal text. A code absent from frub gets unknownRubricLabel's
    // text, not an empty label.
    const auto rubric = findRubric(session.frub, QString::number(code));
    return rubric ? rubric->label : unknownRubricLabel(code);
}

QString rubricEntryError(const RubricEntry& entry)
{
    const QString code = entry.code.trimmed();
    const qint64 value = integerValue(code);
    const std::optional<qint64> formula = formulaValue(entry.formula);
    const QString amountError
        = numberFieldError(QString::fromUtf16(kFixedAmountCaption), entry.fixedAmount, true);
    const QString rateError
        = numberFieldError(QString::fromUtf16(kFixedRateCaption), entry.fixedRate, true);

    // Every check runs; the operator is told the last one that failed.
    const std::pair<bool, QString> checks[] = {
        { isCodeText(code), u"Code rubrique incorrect !"_s },
        { value >= 100 && value <= 500, u"Code rubrique incorrect !"_s },
        { !code.endsWith(u"99"), u"Code rubrique non autorisé !"_s },
        { code != u"500", u"Code rubrique non autorisé !"_s },
        { !entry.label.trimmed().isEmpty(), u"Rubrique incorrecte !"_s },
        { formula && *formula >= 0, u"Formule de calcul incorrecte !"_s },
        { formula && *formula <= 11, u"Formule de calcul incorrecte !"_s },
        { !isReservedCode(value), u"Ce code rubrique est réservé !"_s },
        { amountError.isEmpty(), amountError },
        { rateError.isEmpty(), rateError },
    };
    QString message;
    // Later checks take priority. For code "500" the range check passes and the "500" check fails
    // with "non autorisé". The reserved check sits later and also fails, so the operator reads "Ce
    // code rubrique est réservé !". A missing or non-numeric formula fails both formula checks.
    for (const auto& [passed, text] : checks)
        if (!passed)
            message = text;
    return message;
}

QString rubricRangeQuestion(const RubricEntry& entry)
{
    const qint64 code = integerValue(entry.code.trimmed());
    // Example: code 150 saved as a taxable deduction lies in 100–198, whose rubrics are taxable
    // gains. The question then names "une retenue imposable (MONTANT A RETENIR, MONTANT
    // IMPOSABLE)". A code outside every range, or one whose flags match its range, gives an empty
    // text.
    for (const CodeRange& range : kCodeRanges) {
        if (code < range.first || code > range.last)
            continue;
        if (entry.gain == range.gain && entry.taxable == range.taxable)
            return {};
        const QString flags = QString(entry.gain ? u"un gain"_s : u"une retenue"_s)
            + (entry.taxable ? u" imposable"_s : u" non imposable"_s);
        const QString options
            = QString(entry.gain ? u"MONTANT A AJOUTER"_s : u"MONTANT A RETENIR"_s)
            + (entry.taxable ? u", MONTANT IMPOSABLE"_s : u", MONTANT NON IMPOSABLE"_s);
        return u"Le code %1 est parmi les codes compris entre %2 et %3, ceux des rubriques des %4, "
               u"mais cette rubrique est enregistrée comme %5 (%6). Enregistrer quand même ?"_s.arg(
                   QString::number(code), QString::number(range.first), QString::number(range.last),
                   QString::fromUtf16(range.name), flags, options);
    }
    return {};
}

bool storeRubric(Session& session, const RubricEntry& entry)
{
    // Validation must come first. A passing entry has a formula in 0–11, which is what lets the
    // write below dereference formulaValue.
    const QString error = rubricEntryError(entry);
    if (!error.isEmpty()) {
        session.dialogs().message(u"Erreur de saisie"_s, error);
        return false;
    }
    // The flags decide the payslip column, the reports go by the code: the two must agree.
    const QString question = rubricRangeQuestion(entry);
    if (!question.isEmpty() && !session.dialogs().askYesNo(u"Confirmation"_s, question))
        return false;
    // The record is normalised on the way in: the label is trimmed and upper-cased and gain
    // becomes "A" or "R". The formula is zero-padded to two digits (3 becomes "03"), the flags
    // become "O" or "N", and both amounts are converted to cents. writeRubric's result is returned
    // as is.
    return writeRubric(session.frub,
        Rubric { int(integerValue(entry.code.trimmed())), entry.label.trimmed().toUpper(),
            entry.gain ? u"A"_s : u"R"_s,
            u"%1"_s.arg(*formulaValue(entry.formula), 2, 10, QChar(u'0')), yesNo(entry.taxable),
            AmountToCents(entry.fixedAmount.trimmed()), yesNo(entry.baseSS), yesNo(entry.baseIrg),
            AmountToCents(entry.fixedRate.trimmed()) });
}

std::optional<RubricEntry> loadRubric(Session& session, const QString& code)
{
    // A blank code is refused before any lookup, so findRubric never receives an empty text.
    const auto rubric
        = code.trimmed().isEmpty() ? std::nullopt : findRubric(session.frub, code.trimmed());
    if (!rubric)
        return std::nullopt;
    RubricEntry entry;
    entry.code = QString::number(rubric->code);
    entry.label = rubric->label;
    entry.gain = rubric->ar == u"A";
    const qint64 formula = rubric->formulaNumber();
    // The stored formula number indexes formulaLabels to restore the combo's label. A number
    // outside that list keeps the raw stored text, so the form still shows something.
    entry.formula = formula >= 0 && formula < formulaLabels().size()
        ? formulaLabels().at(qsizetype(formula))
        : rubric->formula;
    entry.taxable = rubric->imp == u"O";
    entry.fixedAmount = CentsToAmount(rubric->fixedAmount);
    entry.baseSS = rubric->baseSS == u"O";
    entry.baseIrg = rubric->baseIrg == u"O";
    entry.fixedRate = CentsToAmount(rubric->fixedRate);
    return entry;
}

ReportTable rubricListColumns(RubricListKind kind)
{
    ReportTable table;
    // The column order must match the cell order rubricList passes to addRow: code, designation,
    // imp, ar, the two bases, the amounts and the formula.
    table.addColumn(u"Code"_s, 60, Align::Centre);
    // Only the designation column differs: it has a padded 300-wide caption on the form and a
    // 200-wide one on the list tab.
    if (kind == RubricListKind::Form)
        table.addColumn(u"                    Désignation de la rubrique "_s, 300);
    else
        table.addColumn(u"Désignation de la rubrique "_s, 200);
    table.addColumn(u"Imp."_s, 50, Align::Centre);
    table.addColumn(u"Pos."_s, 50, Align::Centre);
    table.addColumn(u"B/ss "_s, 50, Align::Right);
    table.addColumn(u"B/irg "_s, 50, Align::Right);
    table.addColumn(u"Mnt fixe "_s, 80, Align::Right);
    table.addColumn(u"Taux fixe "_s, 70, Align::Right);
    table.addColumn(u"Formule"_s, 60, Align::Centre);
    return table;
}

ReportTable rubricList(Session& session, RubricListKind kind)
{
    ReportTable table = rubricListColumns(kind);
    const RubricCatalog catalog = RubricCatalog::read(session.frub);
    for (const Rubric& r : catalog.rubrics()) {
        ReportRow& row = table.addRow(
            { QString::number(r.code), r.label, r.imp, r.ar, r.baseSS, r.baseIrg,
                CentsToAmount(r.fixedAmount), CentsToAmount(r.fixedRate), r.formula },
            r.isSection() ? RowKind::Heading : RowKind::Detail);
        // A section row becomes a coloured heading followed by an empty row, which separates the
        // groups of rubrics in the list.
        if (r.isSection()) {
            row.foreground = kSectionColour;
            table.addEmptyRow();
        }
    }
    return table;
}

bool removeRubric(Session& session, const QString& typedCode)
{
    Dialogs& dialogs = session.dialogs();
    const QString text = typedCode.trimmed();
    // Only an all-digit text is looked up. A typed label or stray text therefore reports
    // "introuvable" without a search.
    const auto rubric = isCodeText(text) ? findRubric(session.frub, text) : std::nullopt;
    if (!rubric) {
        dialogs.message(u"Erreur"_s,
            u"Rubrique introuvable ! Choisissez dans la liste la rubrique à supprimer."_s);
        return false;
    }
    const QString code = QString::number(rubric->code);
    // The base salary rubric and section rows are refused too, on top of the reserved codes.
    if (isReservedCode(rubric->code) || rubric->code == RubricCode::BaseSalary
        || rubric->isSection()) {
        dialogs.message(u"Erreur"_s,
            u"Le code %1 est réservé : cette rubrique ne peut pas être supprimée !"_s.arg(code));
        return false;
    }
    // The month's elements and payslip lines would name an unknown rubric.
    QStringList elementOwners;
    QStringList lineOwners;
    // If either owner read fails, removal stops with false and nothing is deleted. No message is
    // shown from here.
    if (!readElementOwners(session.paye, rubric->code, &elementOwners)
        || !readLineOwners(session.bul, &lineOwners, rubric->code))
        return false;
    const std::pair<const QStringList&, QString> uses[] = {
        { elementOwners, u"est utilisée par des éléments de paie du mois"_s },
        { lineOwners, u"figure sur des bulletins de paie du mois"_s },
    };
    // Element owners are checked before payslip-line owners, so a rubric used by both reports only
    // its elements.
    for (const auto& [owners, use] : uses) {
        if (owners.isEmpty())
            continue;
        dialogs.message(u"Erreur"_s,
            u"La rubrique %1 %2 (matricules %3) : elle ne peut pas être supprimée !"_s.arg(
                code, use, someMatricules(owners)));
        return false;
    }
    // Confirmation is asked only after every refusal has been ruled out.
    if (!dialogs.askYesNo(u"Confirmation"_s,
            u"Supprimer définitivement la rubrique %1 (%2) ?"_s.arg(code, rubric->label)))
        return false;
    // deleteRubricRow's result is returned, so a failed delete still gives false after the
    // operator confirmed.
    return deleteRubricRow(session.frub, rubric->code);
}

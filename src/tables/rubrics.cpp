#include "rubrics.h"

#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "shell/vocabulary.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString kSelectRubric = u"SELECT * FROM Frub WHERE CodeRub=?"_s;
const QString kSelectAllRubrics = u"SELECT * FROM Frub order by coderub"_s;
const QString kUpdateRubric
    = u"Update frub set LibRub=?,AR=?,formule=?,Imp=?,mntfixe=?,basess=?,baseirg=?,tauxfixe=? "
      "WHERE CodeRub=?"_s;
const QString kInsertRubric
    = u"INSERT INTO Frub(CodeRub,LibRub,AR,Formule,Imp,MntFixe,BaseSS,BaseIrg,TauxFixe) "
      "VALUES (?,?,?,?,?,?,?,?,?)"_s;

constexpr Rgb kSectionColour = rgb(54, 67, 176);

QString yesNo(bool flag)
{
    return flag ? u"O"_s : u"N"_s;
}

// The formula is the first two characters of the combo text ("03 - % sur ..."); an empty
// text is formula 0, anything but a whole number is no formula at all.
std::optional<qint64> formulaValue(const QString& comboText)
{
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

} // namespace

QString LookupRubricLabel(Session& session, int code)
{
    QStringList row;
    if (queryFirstRow(session.frub, kSelectRubric, { QString::number(code) }, &row))
        return row.value(1);
    return u"rubrique inconnue code="_s + QString::number(code);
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
        { value != 300 && value != 400 && value != 406 && value != 484 && value != 500,
            u"Ce code rubrique est réservé !"_s },
        { amountError.isEmpty(), amountError },
        { rateError.isEmpty(), rateError },
    };
    QString message;
    for (const auto& [passed, text] : checks)
        if (!passed)
            message = text;
    return message;
}

bool SaveRubric(Session& session, const RubricEntry& entry)
{
    const QString error = rubricEntryError(entry);
    if (!error.isEmpty()) {
        session.dialogs().message(u"Erreur de saisie"_s, error);
        return false;
    }
    const QString code = QString::number(integerValue(entry.code.trimmed()));
    const QString label = entry.label.trimmed().toUpper();
    const QString ar = entry.gain ? u"A"_s : u"R"_s;
    const QString formula = u"%1"_s.arg(*formulaValue(entry.formula), 2, 10, QChar(u'0'));
    const QString imp = yesNo(entry.taxable);
    const QString amount = AmountToCents(entry.fixedAmount.trimmed());
    const QString rate = AmountToCents(entry.fixedRate.trimmed());
    const QString baseSS = yesNo(entry.baseSS);
    const QString baseIrg = yesNo(entry.baseIrg);

    if (queryHasRow(session.frub, kSelectRubric, { code }))
        return CheckDataBaseUpdate(session.frub, kUpdateRubric,
            { label, ar, formula, imp, amount, baseSS, baseIrg, rate, code });
    return CheckDataBaseUpdate(session.frub, kInsertRubric,
        { code, label, ar, formula, imp, amount, baseSS, baseIrg, rate });
}

std::optional<RubricEntry> loadRubric(Session& session, const QString& code)
{
    QStringList row;
    if (code.trimmed().isEmpty()
        || !queryFirstRow(session.frub, kSelectRubric, { code.trimmed() }, &row))
        return std::nullopt;
    RubricEntry entry;
    entry.code = row.value(0);
    entry.label = row.value(1);
    entry.gain = row.value(2) == u"A";
    const qint64 formula = integerValue(row.value(3));
    entry.formula = formula >= 0 && formula < formulaLabels().size()
        ? formulaLabels().at(qsizetype(formula))
        : row.value(3);
    entry.taxable = row.value(4) == u"O";
    entry.fixedAmount = CentsToAmount(row.value(5));
    entry.baseSS = row.value(6) == u"O";
    entry.baseIrg = row.value(7) == u"O";
    entry.fixedRate = CentsToAmount(row.value(8));
    return entry;
}

ReportTable rubricListColumns(RubricListKind kind)
{
    ReportTable table;
    table.addColumn(u"Code"_s, 60, Align::Centre);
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
    Rows rows;
    CheckDatabaseQuery(session.frub, kSelectAllRubrics, {}, &rows);
    for (const QStringList& r : rows) {
        const QString code = r.value(0);
        ReportRow& row = table.addRow({ code, r.value(1), r.value(4), r.value(2), r.value(6),
            r.value(7), CentsToAmount(r.value(5)), CentsToAmount(r.value(8)), r.value(3) });
        if (code.endsWith(u"99")) {
            row.foreground = kSectionColour;
            table.addRow(QStringList(int(table.columns.size())));
        }
    }
    return table;
}

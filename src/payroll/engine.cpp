#include "engine.h"

#include "blocked_pays.h"
#include "irg_scale.h"
#include "pay_element_table.h"
#include "payslip_lines.h"
#include "shell/checked_math.h"
#include "shell/dialogs.h"
#include "shell/progress.h"
#include "shell/session.h"
#include "shell/store.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProgressEnd = 700;
const QString kYes = u"O"_s;

// Nearest integer, ties to even (the default rounding mode), saturated to 64 bits.
qint64 nearest(double value)
{
    const double r = std::nearbyint(value);
    if (!(r > -9.2e18))
        return std::numeric_limits<qint64>::min();
    if (r > 9.2e18)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(r);
}

// The two-digit cut of a text: its last two characters removed, empty when it has two
// or fewer.
QString cut(const QString& text)
{
    return text.size() <= 2 ? QString() : text.chopped(2);
}

// The two-digit cut of a computed product of two hundredths values: divided by 100,
// truncated toward zero, empty when that is 0. On digit texts this is the text cut; for
// -99 to -10 it gives an empty text where the text cut would leave a lone "-".
QString cut(qint64 product)
{
    const qint64 value = product / 100;
    return value == 0 ? QString() : QString::number(value);
}

// Whole days of a count in hundredths, as the rubric-100 and formula-05 lines read it:
// 21.50 counts as 21.
qint64 wholeDays(const QString& count)
{
    return integerValue(cut(count));
}

// Column of the line's amount: 0 Gi, 1 Gni, 2 Ri, 3 Rni, -1 none. Flags compare exactly.
int amountColumn(const PayRubric& rubric)
{
    if (rubric.imp != kYes && rubric.imp != u"N")
        return -1;
    const int taxable = rubric.imp == kYes ? 0 : 1;
    if (rubric.ar == u"A")
        return taxable;
    if (rubric.ar == u"R")
        return 2 + taxable;
    return -1;
}

QString* amountAt(PayslipLine& line, int column)
{
    switch (column) {
    case 0:
        return &line.gi;
    case 1:
        return &line.gni;
    case 2:
        return &line.ri;
    case 3:
        return &line.rni;
    default:
        return nullptr;
    }
}

// The amount of a formula; sb is the month's base-salary amount for formula 03.
QString formulaAmount(int formula, const PayElement& e, const PayInputs& in, const QString& sb)
{
    const qint64 b = integerValue(e.base);
    const qint64 t = integerValue(e.rate);
    switch (formula) {
    case 1:
        return e.amount;
    case 2:
        return cut(mulSaturated(b, t));
    case 3:
        return cut(mulSaturated(integerValue(sb), t) / 100);
    case 4:
        return cut(mulSaturated(in.salary / in.days, b));
    case 5: {
        const qint64 d = wholeDays(e.base);
        return d == in.days ? e.amount
                            : QString::number(mulSaturated(integerValue(e.amount) / in.days, d));
    }
    case 6:
        return cut(nearest(double(b) * 1.50 * double(in.hourlyRate)));
    case 7:
        return cut(nearest(double(b) * 1.75 * double(in.hourlyRate)));
    case 8:
        return cut(mulSaturated(mulSaturated(b, 2), in.hourlyRate));
    case 9:
        return cut(mulSaturated(mulSaturated(b, t), in.hourlyRate) / 100 / 100);
    case 11:
        return cut(mulSaturated(in.salary / in.hours, b));
    default: // 00 and 10 are completed after the loop
        return QString();
    }
}

// The payslip line of one pay element. A rubric-100 line sets sb; a formula-03 line reads it.
PayslipLine elementLine(
    const PayElement& e, const PayInputs& in, const PayRules& rules, QString& sb)
{
    PayslipLine line;
    line.mat = in.mat;
    line.code = e.code;
    line.base = e.base;
    line.rate = e.rate;
    line.complement = e.complement;
    // An element whose rubric is missing gets no amount and no flags rather than the
    // flags of whatever rubric was read before it.
    const auto rubric = rules.rubrics.constFind(line.code);
    if (rubric != rules.rubrics.cend()) {
        line.incss = rubric->baseSS;
        line.incirg = rubric->baseIrg;
        if (line.code == RubricCode::BaseSalary) {
            // The base salary is paid by whole days into Gi, whatever the rubric says.
            const qint64 d = wholeDays(e.base);
            line.gi
                = QString::number(d == in.days ? in.salary : mulSaturated(in.salary / in.days, d));
            sb = line.gi;
        } else {
            if (rubric->formula == 3)
                line.base = sb;
            if (QString* column = amountAt(line, amountColumn(*rubric)))
                *column = formulaAmount(rubric->formula, e, in, sb);
        }
    }
    for (QString* amount : { &line.gi, &line.gni, &line.ri, &line.rni })
        if (amount->isEmpty())
            *amount = u"0"_s;
    return line;
}

// The texts the program stores are integers, on which these sums equal SQLite's SUM() over
// the same lines: an empty text when no line counts.
QString socialSecurityBase(const std::vector<PayslipLine>& lines)
{
    bool any = false;
    qint64 sum = 0;
    for (const PayslipLine& line : lines) {
        if (line.incss == kYes) {
            any = true;
            sum = addSaturated(sum, integerValue(line.gi));
        }
    }
    return any ? QString::number(sum) : QString();
}

qint64 allowancesEnteringIrg(const std::vector<PayslipLine>& lines)
{
    qint64 sum = 0;
    for (const PayslipLine& line : lines)
        if (line.code == RubricCode::MealAllowance || line.code == RubricCode::TransportAllowance)
            sum = addSaturated(sum, addSaturated(integerValue(line.gi), integerValue(line.gni)));
    return sum;
}

PayslipLine* findLine(std::vector<PayslipLine>& lines, int code)
{
    for (PayslipLine& line : lines)
        if (line.code == code)
            return &line;
    return nullptr;
}

// Above the largest key of the scale the tax goes on at 35 % from that key's tax.
qint64 taxAboveScale(qint64 key, qint64 top, qint64 topTax)
{
    return nearest(double(key - top) * 0.35 + double(topTax));
}

// The employee's progress bar and status: "advance" adds a small random step.
class Steps {
public:
    Steps(Session& session, Progress& progress) : m_session(session), m_progress(progress) { }

    void set(int value, const QString& status)
    {
        m_value = value;
        m_progress.setValue(m_value);
        m_progress.setStatus(status);
    }
    void advance(int randomPart, const QString& status = QString())
    {
        m_value += m_session.randomStep(randomPart) + 1;
        m_progress.setValue(m_value);
        if (!status.isNull())
            m_progress.setStatus(status);
    }

private:
    Session& m_session;
    Progress& m_progress;
    int m_value = 0;
};

bool periodAccepted(Session& session)
{
    if (session.period.workingDays > 0 && session.period.workingHours > 0)
        return true;
    session.dialogs().message(u"Période incorrecte"_s,
        u"Le nombre de jours ouvrables et le nombre d'heures ouvrables de la période doivent "
        "être supérieurs à zéro : la paye n'est pas calculée."_s);
    return false;
}

// Writes an employee's lines in place of his earlier ones. When he had the same rubrics in
// the same order, as a recalculation mostly finds, each line is rewritten where it stands:
// the indexes on Mat and CodeRub stay untouched and the commit writes a page or two
// instead of twenty. Otherwise his lines are deleted and the new ones inserted.
bool replaceLines(Session& session, const QString& mat, const std::vector<PayslipLine>& lines,
    const std::vector<LineKey>* stored)
{
    std::vector<LineKey> read;
    if (!stored && !readLineKeys(session.bul, mat, &read))
        return false;
    const std::vector<LineKey>& old = stored ? *stored : read;
    const bool sameRubrics = std::equal(old.begin(), old.end(), lines.begin(), lines.end(),
        [](const LineKey& key, const PayslipLine& line) { return key.code == line.code; });
    if (sameRubrics) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (!rewritePayslipLine(session.bul, old[i].rowid, lines[i]))
                return false;
        return true;
    }
    if (!old.empty() && !deletePayslipLinesOf(session.bul, mat))
        return false;
    for (const PayslipLine& line : lines)
        if (!insertPayslipLine(session.bul, line))
            return false;
    return true;
}

// The stores a calculation reads or writes: each must still be the file at its path.
bool calculationStoresInPlace(Session& session)
{
    return session.storesInPlace(
        { &session.frub, &session.pers, &session.paye, &session.bul, &session.irg, &session.bloc });
}

// A line beyond the amount limit would make the documents' sums leave 64 bits: the employee is
// refused with the rubric at fault before anything is written.
bool amountsWithinLimit(Session& session, const QString& mat, const std::vector<PayslipLine>& lines)
{
    for (const PayslipLine& line : lines) {
        for (const QString* amount : { &line.base, &line.gi, &line.gni, &line.ri, &line.rni }) {
            const qint64 value = integerValue(*amount);
            if (value <= kAmountLimit && value >= -kAmountLimit)
                continue;
            session.dialogs().message(u"Montant hors limites"_s,
                u"La paye du matricule %1 n'est pas calculée : la rubrique %2 dépasse %3 DA. "
                u"Corrigez ses éléments de paye."_s.arg(
                    mat, QString::number(line.code), displayAmount(kAmountLimit)));
            return false;
        }
    }
    return true;
}

// After a failed statement, whether the run can go on with the next employee: a full disk, a
// broken file or a transaction SQLite ended by itself stops it.
bool stopsTheRun(const Store& bul)
{
    if (!bul.inTransaction())
        return true;
    switch (bul.lastErrorCode() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

QString failureText(const Store& bul)
{
    return bul.heldReports().empty() ? bul.errorText() : bul.heldReports().front().text;
}

} // namespace

PayInputs PreparePayInputs(const Session& session, const QString& mat, const QString& salbase)
{
    PayInputs in;
    in.mat = mat;
    in.salary = integerValue(salbase);
    in.days = session.period.workingDays;
    in.hours = session.period.workingHours;
    if (in.hours > 0) {
        // The rate goes through its two-decimal text in single precision, as the rate
        // fields hold it: above 16 777 216 it keeps only the float's precision.
        const float rate = static_cast<float>(in.salary / in.hours);
        in.hourlyRate = qRound64(FormatRate(rate).trimmed().toFloat());
    }
    return in;
}

bool PayRules::load(Session& session)
{
    RubricCatalog catalog;
    if (!catalog.load(session.frub))
        return false;
    for (const Rubric& r : catalog.rubrics()) {
        rubrics.insert(r.code, PayRubric { r.ar, r.formulaNumber(), r.imp, r.baseSS, r.baseIrg });
        if (r.formulaNumber() == 10)
            contributions.push_back({ r.code, r.imp });
    }
    std::optional<ScaleEntry> top;
    if (!readScaleTop(session.irg, &top))
        return false;
    hasScale = top.has_value();
    if (hasScale) {
        scaleTop = top->key;
        scaleTopTax = top->tax;
    }
    return true;
}

bool ComputePayslip(Session& session, const PayRules& rules, const PayInputs& in,
    Progress& progress, const EmployeeRows* known)
{
    if (in.days <= 0 || in.hours <= 0)
        return false; // the drivers refuse such a period before anything is written
    Steps steps(session, progress);
    steps.set(1, u"Lecture des éléments de paye..."_s);
    EmployeeRows read;
    if (!known && !readPayElements(session.paye, in.mat, &read.elements))
        return false;
    const std::vector<PayElement>& elements = known ? known->elements : read.elements;
    const std::vector<LineKey>* storedLines = known ? &known->lines : nullptr;
    if (elements.empty()) {
        if (!replaceLines(session, in.mat, {}, storedLines))
            return false;
        session.dialogs().message(
            u"Erreur"_s, u"Matricule inexistant dans les variables paie ! "_s);
        return true;
    }

    // The lines are completed in memory and written once: the special lines get their
    // bases and deductions before they are inserted rather than by later updates.
    std::vector<PayslipLine> lines;
    lines.reserve(elements.size());
    QString sb = u"0"_s; // no base salary paid yet for this employee
    for (const PayElement& element : elements) {
        lines.push_back(elementLine(element, in, rules, sb));
        steps.advance(
            10, u"Enregistrement de la rubrique : "_s + QString::number(lines.back().code));
    }

    steps.advance(10, u"Calcul de la base ss"_s);
    const QString ssBase = socialSecurityBase(lines);
    steps.advance(10, u"Enregistrement de la base ss"_s);
    PayslipLine* socialSecurity = findLine(lines, RubricCode::SocialSecurity);
    if (socialSecurity)
        socialSecurity->base = ssBase;

    steps.advance(10, u"Calcul des retenues"_s);
    const qint64 base = integerValue(ssBase);
    for (const Contribution& c : rules.contributions) {
        if (PayslipLine* line = findLine(lines, c.code)) {
            const QString amount = cut(mulSaturated(base, integerValue(line->rate)) / 100);
            (c.imp == kYes ? line->ri : line->rni) = amount;
        }
        steps.advance(5);
    }

    steps.advance(10, u"Calcul de la retenue sécurité sociale..."_s);
    const QString deduction = socialSecurity ? socialSecurity->rni : u"0"_s;

    steps.advance(10, u"Calcul de la base IRG ..."_s);
    const qint64 irgSum
        = addSaturated(subSaturated(base, integerValue(deduction)), allowancesEnteringIrg(lines));
    const bool anyTaxable = std::any_of(
        lines.begin(), lines.end(), [](const PayslipLine& l) { return l.incirg == kYes; });
    const QString irgBase = anyTaxable ? QString::number(irgSum) : u"0"_s;
    // Whole dinars down to a multiple of 10: 3003000 (30 030.00) gives 30030.
    const qint64 key
        = mulSaturated(integerValue(irgBase.size() > 3 ? irgBase.chopped(3) : QString()), 10);

    steps.advance(10, u"Calcul de l'IRG ..."_s);
    if (PayslipLine* incomeTax = findLine(lines, RubricCode::IncomeTax)) {
        QString tax = u"0"_s;
        if (rules.hasScale && key > rules.scaleTop) {
            tax = QString::number(taxAboveScale(key, rules.scaleTop, rules.scaleTopTax));
        } else {
            std::optional<QString> stored;
            if (!readScaleTax(session.irg, key, &stored))
                return false;
            if (stored)
                tax = *stored;
        }
        steps.advance(10, u"Enregistrement de la base IRG..."_s);
        incomeTax->base = irgBase;
        steps.advance(10, u"Enregistrement de la retenue IRG..."_s);
        incomeTax->ri = tax + u"00"_s; // whole dinars to hundredths
    }

    if (!amountsWithinLimit(session, in.mat, lines))
        return true; // refused and said: his earlier lines stay
    if (!replaceLines(session, in.mat, lines, storedLines))
        return false;
    steps.set(kProgressEnd, u"Calcul paye terminée..."_s);
    return true;
}

void CalculateOneEmployee(Session& session, const QString& mat, Progress& employee)
{
    employee.setRange(0, kProgressEnd);
    employee.setValue(0);
    if (mat.isEmpty()) {
        session.dialogs().message(u"Matricule incorrect"_s, u"Sélectionnez un matricule! "_s);
        return;
    }
    if (!periodAccepted(session) || !calculationStoresInPlace(session))
        return;
    const auto person = findEmployee(session.pers, mat);
    if (!person) {
        session.dialogs().message(u"Matricule incorrect"_s,
            u"Le matricule "_s + mat + u" n'existe pas dans la table du personnel ! "_s);
        return;
    }
    const PayInputs inputs = PreparePayInputs(session, mat, person->salbase);
    const auto blocked = isPayBlocked(session.bloc, mat);
    if (!blocked)
        return;
    if (*blocked) {
        session.dialogs().message(u"Paye bloquée"_s, u"La paye de ce salarié est bloquée ! "_s);
        return;
    }
    employee.setValue(1);
    employee.setStatus(u"Initialisation des variables..."_s);
    PayRules rules;
    if (!rules.load(session))
        return;
    // His lines end wholly old or wholly new.
    Transaction transaction(session.bul);
    if (transaction.active() && ComputePayslip(session, rules, inputs, employee))
        transaction.commit();
}

void CalculateAllEmployees(Session& session, Progress& employee, Progress& run)
{
    employee.setRange(0, kProgressEnd);
    run.setRange(0, kProgressEnd);
    if (!periodAccepted(session) || !calculationStoresInPlace(session))
        return;
    run.setStatus(u"Initialisation des variables..."_s);
    float runValue = 1.0f;
    run.setValue(qRound(runValue));

    PayRules rules;
    std::vector<BlockedPay> blockedPays;
    // Every stored line's key, read once rather than employee by employee.
    QHash<QString, std::vector<LineKey>> storedLines;
    if (!rules.load(session) || !readBlockedPays(session.bloc, &blockedPays)
        || !readAllLineKeys(session.bul, &storedLines))
        return;
    const std::vector<PayBase> people = payBases(session.pers);
    QSet<QString> blocked;
    for (const BlockedPay& pay : blockedPays)
        blocked.insert(pay.mat);

    // The month is written in one transaction, each employee in a savepoint of his own: a
    // failed statement undoes that employee only, a crash leaves the month as it was, and the
    // indexes are written once rather than at every employee.
    Transaction month(session.bul);
    if (!month.active())
        return;
    // Every line of the month is replaced: lines of matricules no longer in the personnel
    // table go now, each employee's are replaced below.
    QSet<QString> mats;
    for (const PayBase& person : people)
        mats.insert(person.mat);
    for (auto it = storedLines.cbegin(); it != storedLines.cend(); ++it)
        if (!mats.contains(it.key()))
            deletePayslipLinesOf(session.bul, it.key());

    run.setStatus(u"Initialisation des bulletins de paie..."_s);
    runValue += 1.0f;
    run.setValue(qRound(runValue));

    int calculated = 0;
    QString stoppedAt;
    QString failure;
    PayElementStream elements(session.paye);
    EmployeeRows rows;
    session.bul.holdReports(true);
    for (const PayBase& person : people) {
        const PayInputs inputs = PreparePayInputs(session, person.mat, person.salbase);
        if (!elements.elementsOf(inputs.mat, mats, &rows.elements)) {
            stoppedAt = inputs.mat;
            failure = session.paye.errorText();
            break;
        }
        rows.lines = storedLines.take(inputs.mat);
        Savepoint part(session.bul);
        bool written = part.active();
        if (written && blocked.contains(inputs.mat)) {
            written = deletePayslipLinesOf(session.bul, inputs.mat) && part.release();
        } else if (written) {
            runValue += float(session.randomStep(30)) + 1.0f;
            run.setValue(qRound(runValue));
            written = ComputePayslip(session, rules, inputs, employee, &rows) && part.release();
            if (written)
                ++calculated;
            run.setStatus(u"Calcul paye en curs... Matricule: "_s + inputs.mat);
        }
        if (written)
            continue;
        part.rollback();
        if (stopsTheRun(session.bul)) {
            stoppedAt = inputs.mat;
            failure = failureText(session.bul);
            break;
        }
        // A statement refused for this employee alone: he keeps his lines, the run goes on.
        session.bul.showHeldReports();
    }
    // What was calculated before a stop is kept, when SQLite has not undone it already.
    const bool committed = (stoppedAt.isEmpty() || session.bul.inTransaction()) && month.commit();
    if (!committed && failure.isEmpty())
        failure = failureText(session.bul);
    session.bul.holdReports(false);
    if (!committed || !stoppedAt.isEmpty()) {
        run.setStatus(u"Calcul paye interrompu..."_s);
        session.dialogs().message(u"Erreur"_s,
            stoppedAt.isEmpty()
                ? u"La paye calculée n'a pas pu être enregistrée : %1\nTous les salariés gardent "
                  u"leurs lignes précédentes."_s.arg(failure)
                : u"Calcul de la paye interrompu au matricule %1 : %2\n%3 salarié(s) calculé(s) ; "
                  u"les autres gardent leurs lignes précédentes."_s.arg(
                      stoppedAt, failure, QString::number(committed ? calculated : 0)));
        return;
    }
    run.setValue(kProgressEnd);
    run.setStatus(u"Calcul paye terminée..."_s);
}

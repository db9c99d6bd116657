/*
 * Builds the monthly recapitulation. After emptying Frecap, it reads the month's sums grouped by
 * rubric and keeps each catalogue rubric with a positive amount. It then fills a ReportTable with
 * those rows, a grey empty row and a totals row, and finally computes the salary base of the
 * social-security rubric and the parameters applied to it. A StepCounter reports each step on the
 * progress seam, and the bar is set full at the end.
 */
#include "recap.h"

#include "payroll/payslip_lines.h"
#include "recap_table.h"
#include "settings/parameters.h"
#include "shell/checked_math.h"
#include "shell/progress.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/rubric_table.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The top of the bar; the end of BuildRecap sets it whatever number of steps was counted.
constexpr int kBarEnd = 400;
constexpr qint64 kSmallestBase = 100000; // 1 000.00: day and hour counts stay out of sight
constexpr Rgb separatorGrey = rgb(159, 159, 159);

struct KeptRubric {
    int code = 0;
    QString label;
    qint64 base = 0;
    std::array<qint64, 4> amounts {}; // taxable and non-taxable gains, then deductions
};

// An amount below 1.00 either way shows as an empty cell.
QString shownIfWhole(qint64 cents)
{
    // The bounds are exclusive: 99 or -99 cents give an empty cell, and 100 shows as 1.00.
    return cents > -100 && cents < 100 ? QString() : displayAmount(cents);
}

// The bar counts the steps from 1; past its end it simply stays full.
class StepCounter {
public:
    explicit StepCounter(Progress& progress) : m_progress(progress)
    {
        m_progress.setRange(0, kBarEnd);
        m_progress.setValue(m_count);
    }
    void advance(const QString& status = QString())
    {
        // The counter is incremented first, so the first advance shows 2; min keeps it at 400
        // after that.
        m_progress.setValue(std::min(++m_count, kBarEnd));
        // A default QString leaves the current status text in place.
        if (!status.isNull())
            m_progress.setStatus(status);
    }

private:
    Progress& m_progress;
    int m_count = 1;
};

} // namespace

ReportTable recapColumns()
{
    ReportTable table;
    table.addColumn(u"Code"_s, 60, Align::Centre);
    table.addColumn(u"      R U B R I Q U E "_s, 250);
    table.addColumn(u"Base"_s, 80, Align::Right);
    table.addColumn(u"Gains impos."_s, 100, Align::Right);
    table.addColumn(u"Gains non imp."_s, 120, Align::Right);
    table.addColumn(u"Retenues imp."_s, 130, Align::Right);
    table.addColumn(u"Retenues non imp."_s, 140, Align::Right);
    return table;
}

Recap BuildRecap(Session& session, Progress& progress)
{
    StepCounter steps(progress);
    progress.setStatus(u"Initialisation du fichier récap..."_s);
    clearRecap(session.recap);

    steps.advance(u"Traitement du fichier récap..."_s);
    // One grouped read in place of four sums per rubric; the steps are reported all the same.
    const std::map<int, RubricSums> sums = sumsByRubric(session.bul);
    std::vector<KeptRubric> kept;
    const RubricCatalog catalog = RubricCatalog::read(session.frub);
    for (const Rubric& rubric : catalog.rubrics()) {
        const auto found = sums.find(rubric.code);
        // A rubric with no lines gets zero sums and is dropped below, unless it is the net pay
        // rubric.
        const RubricSums s = found == sums.end() ? RubricSums {} : found->second;
        KeptRubric r { rubric.code, rubric.label, 0, { s.gi, s.gni, s.ri, s.rni } };
        const QString parts[] = { u"Calcul des gains imposables :  "_s,
            u"Calcul des gains non imposables :  "_s, u"Calcul des retenues imposables :  "_s,
            u"Calcul des retenues non imposables :  "_s };
        for (size_t i = 0; i < r.amounts.size(); ++i) {
            steps.advance(parts[i] + rubric.label);
            // The base is kept only when one of the four amounts is positive, so a rubric whose
            // amounts are all zero or negative keeps a base of 0.
            if (r.amounts[i] > 0)
                r.base = s.base;
        }
        // The net pay rubric's own sums are replaced by the month's whole net, put in the
        // taxable-gain slot. It is kept whenever that net is positive, and the net counts in the
        // taxable-gain total.
        if (rubric.code == RubricCode::NetPay) {
            steps.advance(u"Calcul du net à payer..."_s);
            r.amounts = { SumPayslipLines(session.bul, LineAmount::Net).value_or(0), 0, 0, 0 };
        }
        // A base of 99 999 cents (999.99) is blanked, while 100 000 (1 000.00) is shown.
        if (r.base < kSmallestBase)
            r.base = 0;
        // A rubric whose amounts are all zero or negative gets no row.
        if (std::any_of(r.amounts.begin(), r.amounts.end(), [](qint64 a) { return a > 0; }))
            kept.push_back(std::move(r));
    }

    Recap recap;
    recap.rubrics = recapColumns();
    steps.advance(u"Affichage de la récap..."_s);
    std::array<qint64, 4> totals {};
    for (const KeptRubric& r : kept) {
        QStringList texts = { QString::number(r.code), r.label, shownIfWhole(r.base) };
        for (size_t i = 0; i < totals.size(); ++i) {
            // The totals add raw cents, so an amount shown as an empty cell still counts.
            totals[i] = addSaturated(totals[i], r.amounts[i]);
            texts << shownIfWhole(r.amounts[i]);
        }
        recap.rubrics.addRow(texts);
        steps.advance(u"Affichage de la rubrique "_s + r.label);
    }

    steps.advance(u"Affichage des totaux"_s);
    // Every cell of the empty row is coloured, so the separator spans the whole table.
    ReportRow& separator = recap.rubrics.addEmptyRow();
    for (ReportCell& cell : separator.cells)
        cell.background = separatorGrey;
    // The totals use displayAmount, not shownIfWhole, so a total under 1.00 still shows.
    QStringList totalTexts = { QString(), u"          T O T A U X... "_s, QString() };
    for (const qint64 total : totals)
        totalTexts << displayAmount(total);
    recap.rubrics.addRow(totalTexts, RowKind::Total);
    steps.advance(u"Alignement des colonnes..."_s);

    steps.advance(u"calcul du salaire de poste pour la masse salariale..."_s);
    // Only the rubric code is filtered; the other two criteria are left open.
    const LineFilter socialSecurity { std::nullopt, RubricCode::SocialSecurity, std::nullopt };
    const qint64 salaryBase
        = SumPayslipLines(session.bul, LineAmount::Base, socialSecurity).value_or(0);
    steps.advance();
    // The callback counts one step per parameter and names it in the status.
    recap.parameters = parameterAmounts(session.fparms, salaryBase,
        [&steps](const QString& name) { steps.advance(u"paramètre "_s + name + u"..."_s); });
    recap.salaryBase = displayAmount(salaryBase);
    // The bar is set full even if fewer than 400 steps were counted.
    progress.setValue(kBarEnd);
    progress.setStatus(QString());
    return recap;
}

/*
 * Builds the annual recapitulation of salaries. It first rebuilds the cumulative table fcumbul by
 * appending each month's payslip lines, then writes the year's sums into one recap row per
 * catalogue rubric and drops unused rows. It then reads the recap back into a display table with a
 * totals row and works out the parameter amounts from the social-security base. Both work tables
 * change inside transactions whose commits close each phase, and each stage reports through
 * BuildSteps. annualRecapDocument joins the result into a single table.
 */
#include "annual_recap.h"

#include "build_steps.h"
#include "cumbul_table.h"
#include "month_lines.h"
#include "reports/recap_table.h"
#include "settings/parameters.h"
#include "shell/checked_math.h"
#include "shell/text.h"
#include "shell/vocabulary.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb separatorGrey = rgb(159, 159, 159);

// A rubric's total as the list shows it: blank under one dinar either way. (Read back from
// its display text, a negative total of three or six digits, "- 150.00", would read 0.)
QString shownTotal(const QString& cents)
{
    // Tests the raw cent count, not display text: "99" and "-99" give a blank, while "100" and
    // "-150" are shown.
    const qint64 value = integerValue(cents);
    return value > -100 && value < 100 ? QString() : displayAmount(cents);
}

QString sumText(const std::map<int, RubricSums>& sums, int code, qint64 RubricSums::*amount)
{
    const auto found = sums.find(code);
    // The member pointer picks which sum to read; a rubric with no sums gives an empty text, not
    // "0".
    return found == sums.end() ? QString() : QString::number(found->second.*amount);
}

// The year's sums into Frecap, one row per rubric of Frub in code order; the net-pay rubric
// takes the year's net to pay as its taxable gains. False when a row could not be written.
bool fillRecap(Store& recap, const RubricCatalog& rubrics, const std::map<int, RubricSums>& sums,
    BuildSteps& steps)
{
    for (const Rubric& rubric : rubrics.rubrics()) {
        const QString& label = rubric.label;
        RecapRow row { rubric.code, label, sumText(sums, rubric.code, &RubricSums::gi),
            sumText(sums, rubric.code, &RubricSums::gni),
            sumText(sums, rubric.code, &RubricSums::ri),
            sumText(sums, rubric.code, &RubricSums::rni) };
        steps.add(1, u"Calcul des gains imposables :  "_s + label);
        steps.add(1, u"Calcul des gains non imposables :  "_s + label);
        steps.add(1, u"Calcul des retenues imposables :  "_s + label);
        steps.add(1, u"Calcul des retenues non imposables :  "_s + label);
        if (rubric.code == RubricCode::NetPay) {
            steps.add(1, u"Calcul du net à payer..."_s);
            // Every line of the year, rubrics missing from Frub included.
            std::optional<qint64> net;
            // Loops over the sums map, not the catalogue, with each step saturating instead of
            // overflowing. Example: one code with gi 5 000 and ri 1 200 gives a net of 3 800. With
            // no sums at all, net stays empty and the row shows no amount.
            for (const auto& [code, s] : sums)
                net = addSaturated(net.value_or(0),
                    subSaturated(subSaturated(addSaturated(s.gi, s.gni), s.ri), s.rni));
            row.gi = net ? QString::number(*net) : QString();
            row.gni = row.ri = row.rni = QString();
        }
        // Stops at the first row that fails; the caller then skips the recap's commit.
        if (!insertRecapRow(recap, row))
            return false;
    }
    return true;
}

} // namespace

ReportTable annualRecapColumns()
{
    ReportTable table;
    // Six columns, matching the six texts each recap row adds: code, label and four amounts.
    table.addColumn(u"Code"_s, 60, Align::Centre);
    table.addColumn(u"      R U B R I Q U E "_s, 250);
    table.addColumn(u"Gains imposables"_s, 130, Align::Right);
    table.addColumn(u"Gains non imposables"_s, 130, Align::Right);
    table.addColumn(u"Retenues imposables"_s, 130, Align::Right);
    table.addColumn(u"Retenues non imposables"_s, 150, Align::Right);
    return table;
}

bool AccumulateMonth(Store& monthLines, Store& fcumbul)
{
    bool written = true;
    // After one append fails, the && short-circuits and no later line is appended; a failed read
    // or any failed write fails the month.
    const bool read = forEachPayslipLine(monthLines,
        [&](const PayslipLine& line) { written = written && appendCumbulLine(fcumbul, line); });
    return read && written;
}

AnnualRecap BuildAnnualRecap(Session& session, Progress& progress)
{
    AnnualRecap result { annualRecapColumns(), parameterAmountColumns(), QString() };
    BuildSteps steps(session, progress);
    steps.set(1, u"Initialisation du fichier récap..."_s);

    // Both work tables are rebuilt whole or left as they were.
    Transaction recapRebuild(session.recap);
    Transaction cumbulRebuild(session.fcumbul);
    // If a transaction did not start or a clear failed, ok is false and every later stage is
    // skipped by the ok && chains.
    bool ok = recapRebuild.active() && cumbulRebuild.active() && clearRecap(session.recap)
        && clearCumbul(session.fcumbul);
    steps.add(1, u"Traitement du fichier récap..."_s);
    const QString cumulating = u"Mise à jour du fichier cumul en cours..."_s;
    steps.set(0, cumulating);
    steps.advance(6, cumulating);
    for (int month = 1; ok && month <= 12; ++month) {
        Store lines(u"bul.db"_s);
        // A month whose lines cannot be opened is skipped without failing the build.
        if (openMonthLines(session, month, lines))
            ok = AccumulateMonth(lines, session.fcumbul);
        steps.advance(14, cumulating + u" mois de : "_s + monthNames().value(month - 1));
    }
    // fcumbul is committed before it is summed, so the sums read the rebuilt table.
    ok = ok && cumbulRebuild.commit();

    steps.advance(16, u"Mise à jour de la récap en cours..."_s);
    const std::map<int, RubricSums> sums
        = ok ? cumbulSumsByRubric(session.fcumbul) : std::map<int, RubricSums>();
    ok = ok && fillRecap(session.recap, RubricCatalog::read(session.frub), sums, steps);
    steps.add(1, u"Suppression des rubriques non utilisées..."_s);
    ok = ok && dropUnusedRecapRows(session.recap) && recapRebuild.commit();
    // On failure the result still carries both column tables but no rows and an empty salary base.
    if (!ok) {
        steps.finish();
        return result;
    }

    steps.add(1, u"Affichage de la récap..."_s);
    std::array<qint64, 4> totals {};
    // Totals add the raw amounts, including those blanked by shownTotal, so a total can differ
    // from the sum of the visible cells by less than a dinar per blank cell.
    for (const RecapRow& row : readRecapRows(session.recap)) {
        const QString amounts[] = { row.gi, row.gni, row.ri, row.rni };
        QStringList texts = { QString::number(row.code), row.label };
        for (size_t i = 0; i < 4; ++i) {
            texts << shownTotal(amounts[i]);
            totals[i] = addSaturated(totals[i], integerValue(amounts[i]));
        }
        result.recap.addRow(texts);
        steps.add(1, u"Affichage de la rubrique "_s + row.label);
    }
    for (const QString& status :
        { u"Affichage des totaux"_s, u"total gains imposables"_s, u"total gains non imposables"_s,
            u"total retenues imposables"_s, u"total retenues non imposables"_s })
        steps.add(1, status);
    result.recap.addEmptyRow().setBackground(separatorGrey);
    result.recap.addRow(
        { QString(), u"     T O T A U X "_s, displayAmount(totals[0]), displayAmount(totals[1]),
            displayAmount(totals[2]), displayAmount(totals[3]) },
        RowKind::Total);
    steps.add(1, u"Alignement des colonnes..."_s);

    steps.add(1, u"calcul du salaire de poste pour la masse salariale..."_s);
    // The salary base is the social-security rubric's base sum; it feeds the parameter amounts and
    // is kept as display text.
    const QString salaryBase = sumText(sums, RubricCode::SocialSecurity, &RubricSums::base);
    result.parameters = parameterAmounts(session.fparms, integerValue(salaryBase),
        [&steps](const QString& name) { steps.add(1, u"paramètre "_s + name + u"..."_s); });
    result.salaryBase = displayAmount(salaryBase);
    steps.finish();
    return result;
}

ReportTable annualRecapDocument(const AnnualRecap& recap)
{
    ReportTable document = recap.recap;
    // The document holds the recap rows, a salary-base line, a title row, then the parameter rows,
    // in that order.
    document.addRow({ QString(), u"SALAIRE DE POSTE :"_s, recap.salaryBase });
    document.addRow({ u"N°"_s, u"Paramètre"_s, u"Taux"_s, u"Montant"_s }, RowKind::Titles);
    for (const ReportRow& row : recap.parameters.rows)
        document.rows.push_back(row);
    return document;
}

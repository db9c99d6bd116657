/*
 * Builds the DAS from the twelve months of the payroll year. Each month's social-security bases
 * are summed per matricule into rows, Fdas is rewritten in one transaction, then read back in
 * matricule order. Each row becomes two list rows with quarter sums and counts of paid months. The
 * employer's totals are then written to Ftrim, and BuildSteps moves the progress bar throughout.
 */
#include "das.h"

#include "build_steps.h"
#include "das_table.h"
#include "month_lines.h"
#include "payroll/payslip_lines.h"
#include "shell/checked_math.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/text.h"
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Rgb titlesColour = rgb(245, 245, 223);
constexpr Rgb separatorColour = rgb(254, 218, 136);

} // namespace

// Four identity columns, three per quarter for two quarters and a total: 11 columns. The titles
// row names what each employee's second row holds, such as "Date d'entrée" under " Nom" and DUR3
// under DUR1.
ReportTable dasColumns()
{
    ReportTable table;
    table.addColumn(u"N° assuré"_s, 90, Align::Centre);
    table.addColumn(u"Date nais."_s, 80, Align::Centre);
    table.addColumn(u" Nom"_s, 140);
    table.addColumn(u" Prénoms"_s, 140);
    for (int q = 1; q <= 2; ++q) {
        table.addColumn(u"DUR%1"_s.arg(q), 50, Align::Right);
        table.addColumn(u"TP%1"_s.arg(q), 40, Align::Centre);
        table.addColumn(u"MNT_TR%1"_s.arg(q), 80, Align::Right);
    }
    table.addColumn(u"T O T A L"_s, 90, Align::Right);
    table
        .addRow({ QString(), QString(), u"Date d'entrée"_s, u"Date de sortie"_s, u"DUR3"_s,
                    u"TP3"_s, u"MNT_TR3"_s, u"DUR4"_s, u"TP4"_s, u"MNT_TR4"_s, QString() },
            RowKind::Titles)
        .setBackground(titlesColour);
    return table;
}

void UpdateDasMonth(Store& monthLines, int month, const std::vector<Employee>& employees,
    QHash<QString, DasRow>* rows)
{
    // One grouped read of the month rather than a sum per employee.
    const QHash<QString, qint64> bases = sumByEmployee(
        monthLines, LineAmount::Base, LineFilter { {}, RubricCode::SocialSecurity, {} });
    // Every employee's month is set, so one with no base that month gets an empty amount; identity
    // is copied only when his row is first made.
    for (const Employee& e : employees) {
        const QString mat = e.mat.trimmed();
        auto row = rows->find(mat);
        if (row == rows->end())
            row = rows->insert(mat,
                DasRow { e.numss.trimmed(), e.dateNais.trimmed(), mat, e.dateEnt.trimmed(),
                    e.dateSor.trimmed(), {} });
        const auto base = bases.constFind(mat);
        // Months 1 to 12 map to indexes 0 to 11.
        row->months[size_t(month - 1)] = base == bases.cend() ? QString() : QString::number(*base);
    }
}

Das BuildDas(Session& session, Progress& progress)
{
    Das das { dasColumns(), {} };
    BuildSteps steps(session, progress);
    steps.set(0, u"Initialisation..."_s);
    const QString updating = u"Mise à jour du fichier DAS en cours..."_s;
    steps.advance(6, updating);

    const std::vector<Employee> employees = allEmployees(session.pers);
    QHash<QString, DasRow> rows;
    steps.advance(10, updating);
    for (int month = 1; month <= 12; ++month) {
        // Each month opens its own store; a month that openMonthLines cannot open is skipped but
        // still advances the bar.
        Store lines(u"bul.db"_s);
        if (openMonthLines(session, month, lines))
            UpdateDasMonth(lines, month, employees, &rows);
        steps.advance(26, updating + u"Traitement du mois "_s + QString::number(month));
    }
    {
        // Each row written once; Fdas rebuilt whole or, when a write fails, left as it was.
        Transaction rebuild(session.fdas);
        // ok stops the inserts at the first failure, and the transaction is then not committed.
        bool ok = rebuild.active() && clearDas(session.fdas);
        for (auto row = rows.cbegin(); ok && row != rows.cend(); ++row)
            ok = insertDasRow(session.fdas, *row);
        // On failure the list has only its columns, the totals stay empty and Ftrim is not
        // written.
        if (!ok || !rebuild.commit()) {
            steps.finish();
            return das;
        }
    }

    const QString showing = u"Affichage de la DAS... "_s;
    steps.advance(21, showing);
    das.list.addEmptyRow();
    // Names are looked up by matricule through pointers into employees, which outlives this loop.
    QHash<QString, const Employee*> byMatricule;
    for (const Employee& e : employees)
        byMatricule.insert(e.mat, &e);
    std::array<qint64, 4> employer {};
    int declaredCount = 0;
    for (const DasRow& row : readDasRows(session.fdas)) {
        std::array<qint64, 4> quarters {};
        std::array<int, 4> months {};
        // m / 3 gives the quarter: index 7 (August) falls in quarter index 2. DUR counts the
        // months with a positive amount, so bases in January and March only give DUR1 = 2.
        for (size_t m = 0; m < 12; ++m) {
            const qint64 amount = integerValue(row.months[m]);
            quarters[m / 3] = addSaturated(quarters[m / 3], amount);
            if (amount > 0)
                ++months[m / 3];
        }
        qint64 total = 0;
        for (size_t q = 0; q < 4; ++q) {
            total = addSaturated(total, quarters[q]);
            employer[q] = addSaturated(employer[q], quarters[q]);
        }
        // Counts rows read back from Fdas, not employees of the personnel.
        ++declaredCount;

        QString nom = u"inconnu"_s;
        QString prenom = nom;
        // A matricule absent from the personnel is shown as "inconnu", with one message per such
        // row.
        if (const Employee* e = byMatricule.value(row.mat)) {
            nom = e->nom;
            prenom = e->prenom;
        } else {
            session.dialogs().message(u"Erreur inattendue"_s,
                u"Matricule introuvable dans la table du personnel ! Matricule =  "_s + row.mat);
        }
        const auto dur = [&months](size_t q) { return QString::number(months[q]); };
        // First row carries quarters 1 and 2; the second carries dates, quarters 3 and 4 and the
        // total, under the titles row's labels.
        das.list.addRow(
            { row.numss, row.dateNais, nom, prenom, dur(0), u"M"_s, displayAmount(quarters[0]),
                dur(1), u"M"_s, displayAmount(quarters[1]), QString() },
            RowKind::Heading);
        das.list.addRow({ QString(), QString(), row.dateEnt, row.dateSor, dur(2), u"M"_s,
            displayAmount(quarters[2]), dur(3), u"M"_s, displayAmount(quarters[3]),
            displayAmount(total) });
        das.list.addEmptyRow().setBackground(separatorColour);
        steps.advance(6, showing + nom + u' ' + prenom);
    }
    steps.finish();

    // The grand total is the sum of the four employer quarters.
    qint64 total = 0;
    for (size_t q = 0; q < 4; ++q) {
        das.totals.quarters[q] = displayAmount(employer[q]);
        total = addSaturated(total, employer[q]);
    }
    das.totals.total = displayAmount(total);
    das.totals.workers = QString::number(declaredCount);
    writeDasTotals(session.ftrim, das.totals);
    return das;
}

// The two total rows follow the employee layout: quarters 1 and 2, then 3 and 4, in the MNT_TR
// columns (indexes 6 and 9), with the grand total last.
ReportTable dasDocument(const Das& das)
{
    ReportTable document = das.list;
    const DasTotals& t = das.totals;
    document.addRow({ QString(), QString(), u"TOTAL EMPLOYEUR"_s, QString(), QString(), QString(),
                        t.quarters[0], QString(), QString(), t.quarters[1], QString() },
        RowKind::Total);
    document.addRow({ QString(), QString(), u"Travailleurs : "_s + t.workers, QString(), QString(),
                        QString(), t.quarters[2], QString(), QString(), t.quarters[3], t.total },
        RowKind::Total);
    return document;
}

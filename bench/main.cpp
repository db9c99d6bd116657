// quorix-bench: measures the pay calculation headless.
//   quorix-bench generate DIR N    a data folder with N employees, twelve pay elements each
//   quorix-bench calc DIR [RUNS]   CalculateAllEmployees on the latest period of DIR's Fref,
//                                  RUNS times (default 5), against a raw SQLite baseline;
//                                  DIR's payslip lines are rewritten, its other data kept
//   quorix-bench print DIR FILE.pdf [--journal|--net|--detailed|--recap|--transfer]
//                                  every payslip of DIR's latest period (or one of its monthly
//                                  lists) printed to a PDF file, as the reports window prints them
//   quorix-bench reports DIR [OUTDIR]
//                                  every monthly list of DIR's latest period built RUNS times,
//                                  the median of each; with OUTDIR, each list exported there
#include "datafile.h"
#include "payroll/engine.h"
#include "reports/journal.h"
#include "reports/journal_print.h"
#include "reports/list_names.h"
#include "reports/payslip_print.h"
#include "reports/print_job.h"
#include "reports/recap.h"
#include "reports/recap_print.h"
#include "reports/statements.h"
#include "reports/statements_print.h"
#include "reports/transfer.h"
#include "reports/transfer_print.h"
#include "shell/csv_export.h"
#include "shell/dialogs.h"
#include "shell/period.h"
#include "shell/progress.h"
#include "shell/session.h"
#include "shell/store.h"
#include "shell/text.h"
#include "shell/vocabulary.h"
#include "tables/bank_table.h"
#include "tables/rubric_table.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: quorix-bench generate DIR N | quorix-bench calc DIR [RUNS] | "
        "quorix-bench print DIR FILE.pdf [--journal|--net|--detailed|--recap|--transfer] | "
        "quorix-bench reports DIR [OUTDIR]\n");
    return 2;
}

int generate(const QString& dir, int employees)
{
    QDir().mkpath(dir);
    const QDate today = QDate::currentDate();
    QString error;
    if (!datagen::writeBenchmarkCompany(dir, today.year(), today.month(), employees, &error)) {
        std::fprintf(stderr, "quorix-bench: %s\n", error.toUtf8().constData());
        return 1;
    }
    std::printf("%s: %d employees, %s %d\n", qPrintable(dir), employees,
        qPrintable(monthNames().value(today.month() - 1)), today.year());
    return 0;
}

using RawLine = std::array<QByteArray, 11>;

// Writes the same lines the plainest way SQLite allows: one prepared statement, one
// transaction, values already encoded. Replaces every line, as the calculation does.
double rawBaseline(sqlite3* db, const std::vector<RawLine>& lines)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM Fbul", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni,LibRap,incss,"
        "incirg) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
        -1, &insert, nullptr);
    for (const RawLine& line : lines) {
        for (int i = 0; i < 11; ++i)
            sqlite3_bind_text(
                insert, i + 1, line[i].constData(), int(line[i].size()), SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return timer.nsecsElapsed() / 1e9;
}

std::vector<RawLine> readLines(Store& bul)
{
    Rows rows;
    CheckDatabaseQuery(bul, u"SELECT * FROM Fbul"_s, {}, &rows);
    std::vector<RawLine> lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        RawLine line;
        for (int i = 0; i < 11; ++i)
            line[i] = row.value(i).toUtf8();
        lines.push_back(std::move(line));
    }
    return lines;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Opens the stores of the latest period of DIR's Fref, as a run does once the period dialog
// is validated with what it proposes.
bool openLatestPeriod(Session& session)
{
    if (!openReferenceStore(session))
        return false;
    if (!queryHasRow(session.fref, u"SELECT * FROM Fref"_s)) {
        std::fprintf(
            stderr, "quorix-bench: %s/fref.db holds no period\n", qPrintable(session.appDir()));
        return false;
    }
    const PeriodEntry latest = periodPrefill(session);
    session.period = Period::make(int(monthNames().indexOf(latest.monthName)) + 1,
        int(integerValue(latest.year)), int(integerValue(latest.days)),
        int(integerValue(latest.hours)));
    if (!session.OpenDataStores())
        return false;
    session.loadEmployer();
    std::printf("%s, %s %d (%d days, %d hours)\n", qPrintable(session.appDir()),
        qPrintable(session.period.monthName), session.period.year, session.period.workingDays,
        session.period.workingHours);
    return true;
}

int print(const QString& dir, const QString& pdf, const QString& document)
{
    StderrDialogs dialogs;
    // The print dialog answers with the PDF file, as the operator's "Print to file" would.
    dialogs.setPdfPath(pdf);
    Session session(dir, dialogs);
    if (!openLatestPeriod(session))
        return 1;
    const QString caption = session.period.caption();
    QElapsedTimer timer;
    timer.start();
    int pages = 0;
    // Each list is built as "Afficher" builds it, then printed as "Imprimer" prints it.
    if (document == u"--journal") {
        const auto table = buildJournal(session, QString(), QString());
        if (!table)
            return 1;
        pages = printDocument(dialogs, [&](Printout& out) { PrintJournal(out, *table, caption); });
    } else if (document == u"--net") {
        const ReportTable table = BuildNetStatement(session);
        pages = printDocument(
            dialogs, [&](Printout& out) { PrintNetStatement(out, table, caption); });
    } else if (document == u"--detailed") {
        const ReportTable table = BuildDetailedStatement(session);
        pages = printDocument(
            dialogs, [&](Printout& out) { PrintDetailedStatement(out, table, caption); });
    } else if (document == u"--recap") {
        SilentProgress progress;
        const Recap recap = BuildRecap(session, progress);
        pages = printDocument(dialogs,
            [&](Printout& out) { PrintRecap(out, recap.rubrics, recap.parameters, caption); });
    } else if (document == u"--transfer") {
        const QString bank = bankNames(session.fbank).value(0);
        const auto table = BuildTransferList(session, bank);
        if (!table)
            return 1;
        pages = PrintTransfer(dialogs, *table, caption, bank);
    } else {
        pages = printDocument(dialogs, [&](Printout& out) { PrintPayslips(out, session, {}); });
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (pages == 0) {
        std::fprintf(stderr, "quorix-bench: %s could not be written\n", qPrintable(pdf));
        return 1;
    }
    std::printf("%s printed to %s: %d pages in %.3f s\n",
        document.isEmpty() ? "payslips" : qPrintable(document.mid(2)), qPrintable(pdf), pages,
        seconds);
    return 0;
}

// Builds every monthly list of the latest period RUNS times and prints the median time of
// each; with an output folder, writes each list there through the window's export.
int reports(const QString& dir, const QString& outDir, int runs)
{
    StderrDialogs dialogs;
    Session session(dir, dialogs);
    if (!openLatestPeriod(session))
        return 1;
    struct Built {
        QString name;
        ReportTable table;
        std::vector<double> seconds;
    };
    std::vector<Built> lists;
    const auto measure = [&](const QString& name, const std::function<ReportTable()>& build) {
        Built built { name, {}, {} };
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            built.table = build();
            built.seconds.push_back(timer.nsecsElapsed() / 1e9);
        }
        lists.push_back(std::move(built));
    };

    measure(ListName::journal(), [&] { return *buildJournal(session, QString(), QString()); });
    measure(ListName::netStatement(), [&] { return BuildNetStatement(session); });
    measure(ListName::detailedStatement(), [&] { return BuildDetailedStatement(session); });
    // One build makes both lists of the recapitulation.
    Recap recap;
    measure(ListName::recap(), [&] {
        SilentProgress progress;
        recap = BuildRecap(session, progress);
        return recap.rubrics;
    });
    lists.push_back({ ListName::parameters(), recap.parameters, {} });
    for (const QString& bank : bankNames(session.fbank))
        measure(ListName::transfer(bank), [&] { return *BuildTransferList(session, bank); });
    const RubricCatalog rubrics = RubricCatalog::read(session.frub);
    for (const Rubric& rubric : rubrics.rubrics()) {
        if (rubric.isEnterable())
            measure(ListName::rubric(rubric.code),
                [&] { return *BuildRubricList(session, rubric.label); });
    }

    std::printf("median of %d builds of each list:\n", runs);
    double slowest = 0;
    for (const Built& list : lists) {
        if (list.seconds.empty())
            continue;
        const double m = median(list.seconds);
        slowest = std::max(slowest, m);
        std::printf("  %-24s %7.3f s  (%.3f - %.3f)  %6zu rows\n", qPrintable(list.name), m,
            *std::min_element(list.seconds.begin(), list.seconds.end()),
            *std::max_element(list.seconds.begin(), list.seconds.end()), list.table.rows.size());
    }
    std::printf("slowest list: %.3f s\n", slowest);
    if (outDir.isEmpty())
        return 0;
    QDir().mkpath(outDir);
    int failed = 0;
    for (const Built& list : lists) {
        const QString path = QDir(outDir).filePath(list.name + u".csv"_s);
        const QString error = writeCsv(list.table, path);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "quorix-bench: %s: %s\n", qPrintable(path), qPrintable(error));
            ++failed;
        }
    }
    std::printf("%zu lists written to %s\n", lists.size() - size_t(failed), qPrintable(outDir));
    return failed ? 1 : 0;
}

int calc(const QString& dir, int runs)
{
    StderrDialogs dialogs;
    Session session(dir, dialogs);
    if (!openLatestPeriod(session))
        return 1;

    // Two situations of a month: its first calculation, every line inserted; and a
    // recalculation over lines whose figures changed (here the days of the period, one more
    // in memory for the untimed run before it), every line rewritten. The raw baseline
    // writes the same lines once.
    std::vector<double> first, again, baselines, firstRatios, againRatios;
    qint64 lines = 0;
    auto timedRun = [&session]() {
        SilentProgress employee, run;
        QElapsedTimer timer;
        timer.start();
        CalculateAllEmployees(session, employee, run);
        return timer.nsecsElapsed() / 1e9;
    };
    const Period period = session.period;
    for (int r = 1; r <= runs; ++r) {
        CheckDataBaseUpdate(session.bul, u"DELETE FROM Fbul"_s);
        first.push_back(timedRun());
        lines = integerValue(queryText(session.bul, u"SELECT count(*) FROM Fbul"_s));
        baselines.push_back(rawBaseline(session.bul.db(), readLines(session.bul)));
        session.period.workingDays = period.workingDays + 1;
        timedRun();
        session.period = period;
        again.push_back(timedRun());
        firstRatios.push_back(first.back() / baselines.back());
        againRatios.push_back(again.back() / baselines.back());
        std::printf("run %d: first calculation %.3f s, recalculation %.3f s, raw baseline %.3f s "
                    "(%lld lines)\n",
            r, first.back(), again.back(), baselines.back(), lines);
    }
    std::printf("median of %d runs, %lld payslip lines:\n", runs, lines);
    const auto report = [lines](const char* what, double seconds, double ratio) {
        std::printf("  %-40s %7.3f s %9.0f lines/s", what, seconds, lines / seconds);
        if (ratio > 0)
            std::printf("  %5.2f x raw baseline", ratio);
        std::printf("\n");
    };
    report("first calculation (every line inserted)", median(first), median(firstRatios));
    report("recalculation (every line rewritten)", median(again), median(againRatios));
    report("raw baseline (one statement, one commit)", median(baselines), 0);
    if (dialogs.count())
        std::printf("%d message(s) shown on standard error\n", dialogs.count());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Prints need the fonts of a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3 && args[0] == u"generate") {
        bool ok = false;
        const int n = args[2].toInt(&ok);
        return ok && n > 0 ? generate(args[1], n) : usage();
    }
    if ((args.size() == 2 || args.size() == 3) && args[0] == u"calc") {
        bool ok = true;
        const int runs = args.size() == 3 ? args[2].toInt(&ok) : 5;
        return ok && runs > 0 ? calc(args[1], runs) : usage();
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == u"print") {
        const QString document = args.value(3);
        const QStringList documents = { QString(), u"--journal"_s, u"--net"_s, u"--detailed"_s,
            u"--recap"_s, u"--transfer"_s };
        return documents.contains(document) ? print(args[1], args[2], document) : usage();
    }
    if ((args.size() == 2 || args.size() == 3) && args[0] == u"reports")
        return reports(args[1], args.value(2), 5);
    return usage();
}

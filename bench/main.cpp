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
//   quorix-bench generate-year DIR N
//                                  a data folder with a year of twelve calculated months for
//                                  N employees: some hired in March, some leaving in September,
//                                  a few unpaid one month
//   quorix-bench annual DIR [OUTDIR]
//                                  the DAS and the annual recapitulation of DIR's latest period,
//                                  five times each; with OUTDIR, the three annual documents as
//                                  CSV and PDF files
#include "annual/annual_print.h"
#include "annual/annual_recap.h"
#include "annual/das.h"
#include "datafile.h"
#include "payroll/blocked_pays.h"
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
#include "tables/employee_table.h"
#include "tables/rubric_table.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: quorix-bench generate DIR N | quorix-bench calc DIR [RUNS] | "
        "quorix-bench print DIR FILE.pdf [--journal|--net|--detailed|--recap|--transfer] | "
        "quorix-bench reports DIR [OUTDIR] | quorix-bench generate-year DIR N | "
        "quorix-bench annual DIR [OUTDIR]\n");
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

// Opens the stores of the period, as a run does once the period dialog is validated.
bool openPeriod(Session& session, const Period& period)
{
    session.period = period;
    if (!session.OpenDataStores())
        return false;
    session.loadEmployer();
    return true;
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
    if (!openPeriod(session,
            Period::make(int(monthNames().indexOf(latest.monthName)) + 1,
                int(integerValue(latest.year)), int(integerValue(latest.days)),
                int(integerValue(latest.hours)))))
        return false;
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

// Who is paid when in the generated year: one employee in ten is hired in March, one in ten
// leaves at the end of September, one in fifty goes without pay for one month.
bool hiredInMarch(int n)
{
    return n % 10 == 3;
}
bool leavesInSeptember(int n)
{
    return n % 10 == 9;
}
int unpaidMonth(int n)
{
    return n % 50 == 25 ? (n / 50) % 12 + 1 : 0;
}

QString matricule(int n)
{
    return u"%1"_s.arg(n, 5, 10, QChar(u'0'));
}

bool openMonth(Session& session, int year, int month)
{
    return openReferenceStore(session) && openPeriod(session, Period::make(month, year, 22, 173));
}

int generateYear(const QString& dir, int employees)
{
    QDir().mkpath(dir);
    const int year = QDate::currentDate().year();
    QString error;
    if (!datagen::writeBenchmarkCompany(dir, year, 1, employees, &error)) {
        std::fprintf(stderr, "quorix-bench: %s\n", error.toUtf8().constData());
        return 1;
    }
    StderrDialogs dialogs;
    {
        Session january(dir, dialogs);
        if (!openMonth(january, year, 1))
            return 1;
        for (int n = 1; n <= employees; ++n) {
            if (!hiredInMarch(n) && !leavesInSeptember(n))
                continue;
            std::optional<Employee> e = findEmployee(january.pers, matricule(n));
            if (!e)
                continue;
            if (hiredInMarch(n))
                e->dateEnt = u"01/03/%1"_s.arg(year);
            else
                e->dateSor = u"30/09/%1"_s.arg(year), e->motifSor = u"DEMISSION"_s;
            writeEmployee(january.pers, *e);
        }
    }
    // Every month starts as a copy of January, as the program makes a month from the one
    // before it; each is then calculated on its own.
    for (int month = 2; month <= 12; ++month) {
        if (!datagen::copyTree(dir + u'/' + datagen::monthFolder(year, 1),
                dir + u'/' + datagen::monthFolder(year, month), &error)
            || !datagen::writePeriod(dir, year, month, 22, 173, &error)) {
            std::fprintf(stderr, "quorix-bench: %s\n", error.toUtf8().constData());
            return 1;
        }
    }
    QElapsedTimer timer;
    timer.start();
    for (int month = 1; month <= 12; ++month) {
        Session session(dir, dialogs);
        if (!openMonth(session, year, month))
            return 1;
        for (int n = 1; n <= employees; ++n) {
            if (hiredInMarch(n) && month < 3)
                deleteEmployeeRow(session.pers, matricule(n));
            else if (leavesInSeptember(n) && month > 9)
                blockEmployeePay(session, matricule(n), u"SORTIE LE 30/09"_s);
            else if (unpaidMonth(n) == month)
                blockEmployeePay(session, matricule(n), u"ABSENCE"_s);
        }
        SilentProgress employee, run;
        CalculateAllEmployees(session, employee, run);
    }
    std::printf("%s: %d employees, twelve months of %d calculated in %.1f s\n", qPrintable(dir),
        employees, year, timer.nsecsElapsed() / 1e9);
    return 0;
}

// A connection of the baselines, on one of DIR's files.
sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        std::fprintf(stderr, "baseline: %s: %s\n", qPrintable(path), sqlite3_errmsg(db));
    return db;
}

// Steps a statement to its end, handing each row to `each`.
void stepAll(sqlite3_stmt* stmt, const std::function<void()>& each = {})
{
    while (sqlite3_step(stmt) == SQLITE_ROW)
        if (each)
            each();
    sqlite3_reset(stmt);
}

// Runs the query on the payslip lines of each month of the year that has them, row by row.
void forEachMonthRow(const QString& dir, const QString& year, const char* sql,
    const std::function<void(sqlite3_stmt*, int month)>& each)
{
    for (int month = 1; month <= 12; ++month) {
        const QString path = u"%1/%2/M%3/bul.db"_s.arg(dir, year).arg(month, 2, 10, QChar(u'0'));
        if (!QFileInfo::exists(path))
            continue;
        sqlite3* bul = openRaw(path);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(bul, sql, -1, &stmt, nullptr);
        stepAll(stmt, [&] { each(stmt, month); });
        sqlite3_finalize(stmt);
        sqlite3_close(bul);
    }
}

// The annual recapitulation's work done the plainest way SQLite allows: each month's lines
// copied with the column values bound as they are read, one transaction, then the year summed
// by rubric in one grouped query.
double rawRecapBaseline(const QString& dir, const QString& year)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* cumul = openRaw(dir + u'/' + year + u"/dataP/fcumbul.db"_s);
    sqlite3_exec(cumul, "BEGIN IMMEDIATE; DELETE FROM Fcumbul", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(cumul,
        "INSERT INTO Fcumbul(coderub,basenbre,gi,gni,ri,rni,librap,incss) "
        "VALUES (?,?,?,?,?,?,?,?)",
        -1, &insert, nullptr);
    forEachMonthRow(dir, year,
        "SELECT CodeRub,BaseNbre,Gi,Gni,Ri,Rni,LibRap,incss FROM Fbul ORDER BY CodeRub",
        [insert](sqlite3_stmt* select, int) {
            for (int i = 0; i < 8; ++i)
                sqlite3_bind_value(insert, i + 1, sqlite3_column_value(select, i));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        });
    sqlite3_finalize(insert);
    sqlite3_exec(cumul, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* sums = nullptr;
    sqlite3_prepare_v2(cumul,
        "SELECT coderub, SUM(CAST(basenbre AS INTEGER)), SUM(CAST(gi AS INTEGER)), "
        "SUM(CAST(gni AS INTEGER)), SUM(CAST(ri AS INTEGER)), SUM(CAST(rni AS INTEGER)) "
        "FROM Fcumbul GROUP BY coderub",
        -1, &sums, nullptr);
    stepAll(sums);
    sqlite3_finalize(sums);
    sqlite3_close(cumul);
    return timer.nsecsElapsed() / 1e9;
}

// The DAS's work done the plainest way: each month's bases read in one grouped query, every
// employee's row written once with its twelve months, one transaction, then read back in order.
double rawDasBaseline(const QString& dir, const QString& year, const QString& month)
{
    QElapsedTimer timer;
    timer.start();
    std::map<QByteArray, std::array<QByteArray, 17>> rows;
    sqlite3* pers = openRaw(u"%1/%2/M%3/pers.db"_s.arg(dir, year, month));
    sqlite3_stmt* people = nullptr;
    sqlite3_prepare_v2(
        pers, "SELECT Numss,DateNais,Mat,DateEnt,DateSor FROM Fpers", -1, &people, nullptr);
    stepAll(people, [&] {
        std::array<QByteArray, 17> row;
        for (int i = 0; i < 5; ++i)
            row[size_t(i)] = reinterpret_cast<const char*>(sqlite3_column_text(people, i));
        rows[row[2]] = row;
    });
    sqlite3_finalize(people);
    sqlite3_close(pers);
    forEachMonthRow(dir, year,
        "SELECT Mat, SUM(CAST(BaseNbre AS INTEGER)) FROM Fbul WHERE CodeRub=300 GROUP BY Mat",
        [&rows](sqlite3_stmt* bases, int month) {
            const auto found
                = rows.find(reinterpret_cast<const char*>(sqlite3_column_text(bases, 0)));
            if (found != rows.end())
                found->second[size_t(4 + month)]
                    = reinterpret_cast<const char*>(sqlite3_column_text(bases, 1));
        });
    sqlite3* das = openRaw(u"%1/%2/dataP/fdas.db"_s.arg(dir, year));
    sqlite3_exec(das, "BEGIN IMMEDIATE; DELETE FROM Fdas", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        das, "INSERT INTO Fdas VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
    for (const auto& [mat, row] : rows) {
        for (int i = 0; i < 17; ++i)
            sqlite3_bind_text(insert, i + 1, row[size_t(i)].constData(), int(row[size_t(i)].size()),
                SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(das, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(das, "SELECT * FROM Fdas ORDER BY Mat", -1, &read, nullptr);
    stepAll(read);
    sqlite3_finalize(read);
    sqlite3_close(das);
    return timer.nsecsElapsed() / 1e9;
}

// Times both annual builds; with an output folder, writes the three documents as CSV and PDF.
int annual(const QString& dir, const QString& outDir, int runs)
{
    StderrDialogs dialogs;
    Session session(dir, dialogs);
    if (!openLatestPeriod(session))
        return 1;
    std::vector<double> dasTimes, recapTimes, dasRaw, recapRaw;
    Das das;
    AnnualRecap recap;
    const QString year = session.period.yearText;
    for (int r = 1; r <= runs; ++r) {
        SilentProgress progress;
        QElapsedTimer timer;
        timer.start();
        das = BuildDas(session, progress);
        dasTimes.push_back(timer.nsecsElapsed() / 1e9);
        dasRaw.push_back(rawDasBaseline(dir, year, session.period.monthText));
        timer.restart();
        recap = BuildAnnualRecap(session, progress);
        recapTimes.push_back(timer.nsecsElapsed() / 1e9);
        recapRaw.push_back(rawRecapBaseline(dir, year));
        std::printf("run %d: DAS %.3f s (raw baseline %.3f s), annual recapitulation %.3f s (raw "
                    "baseline %.3f s)\n",
            r, dasTimes.back(), dasRaw.back(), recapTimes.back(), recapRaw.back());
    }
    const QString lines = queryText(session.fcumbul, u"SELECT count(*) FROM Fcumbul"_s);
    std::printf("median of %d runs, %s employees declared, %s payslip lines in the year:\n", runs,
        qPrintable(das.totals.workers), qPrintable(lines));
    const auto report
        = [](const char* what, const std::vector<double>& times, const std::vector<double>& raw) {
              std::vector<double> ratios;
              for (size_t i = 0; i < times.size(); ++i)
                  ratios.push_back(times[i] / raw[i]);
              std::printf("  %-24s %7.3f s  %5.2f x raw baseline (%.3f s)\n", what, median(times),
                  median(ratios), median(raw));
          };
    report("DAS", dasTimes, dasRaw);
    report("annual recapitulation", recapTimes, recapRaw);
    std::printf("  year's total %s, salary base %s\n", qPrintable(das.totals.total),
        qPrintable(recap.salaryBase));
    if (outDir.isEmpty())
        return dialogs.count() ? 1 : 0;

    QDir().mkpath(outDir);
    const FilingForm form { QString(), session.employer, year, das.totals };
    const struct {
        const char* name;
        ReportTable table;
        std::function<void(Printout&)> print;
    } documents[] = {
        { "das", dasDocument(das),
            [&](Printout& out) { PrintDas(out, das, session.employer, year); } },
        { "bordereau", filingFormTable(form), [&](Printout& out) { PrintFilingForm(out, form); } },
        { "annual-recap", annualRecapDocument(recap),
            [&](Printout& out) { PrintAnnualRecap(out, recap, year); } },
    };
    for (const auto& d : documents) {
        const QString base = outDir + u'/' + QString::fromLatin1(d.name);
        const QString error = writeCsv(d.table, base + u".csv"_s);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "quorix-bench: %s.csv: %s\n", d.name, qPrintable(error));
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const int pages = printToPdf(base + u".pdf"_s, d.print);
        std::printf("%s.csv and %s.pdf (%d pages, printed in %.3f s)\n", d.name, d.name, pages,
            timer.nsecsElapsed() / 1e9);
    }
    return dialogs.count() ? 1 : 0;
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
    if (args.size() == 3 && args[0] == u"generate-year") {
        bool ok = false;
        const int n = args[2].toInt(&ok);
        return ok && n > 0 ? generateYear(args[1], n) : usage();
    }
    if ((args.size() == 2 || args.size() == 3) && args[0] == u"annual")
        return annual(args[1], args.value(2), 5);
    return usage();
}

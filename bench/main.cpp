// quorix-bench: measures the pay calculation headless.
//   quorix-bench generate DIR N    a data folder with N employees, twelve pay elements each
//   quorix-bench calc DIR [RUNS]   CalculateAllEmployees on the latest period of DIR's Fref,
//                                  RUNS times (default 5), against a raw SQLite baseline;
//                                  DIR's payslip lines are rewritten, its other data kept
#include "datafile.h"
#include "payroll/engine.h"
#include "shell/dialogs.h"
#include "shell/period.h"
#include "shell/progress.h"
#include "shell/session.h"
#include "shell/store.h"
#include "shell/text.h"
#include "shell/vocabulary.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: quorix-bench generate DIR N | quorix-bench calc DIR [RUNS]\n");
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

int calc(const QString& dir, int runs)
{
    StderrDialogs dialogs;
    Session session(dir, dialogs);
    if (!openReferenceStore(session))
        return 1;
    if (!queryHasRow(session.fref, u"SELECT * FROM Fref"_s)) {
        std::fprintf(stderr, "quorix-bench: %s/fref.db holds no period\n", qPrintable(dir));
        return 1;
    }
    const PeriodEntry latest = periodPrefill(session);
    session.period = Period::make(int(monthNames().indexOf(latest.monthName)) + 1,
        int(integerValue(latest.year)), int(integerValue(latest.days)),
        int(integerValue(latest.hours)));
    if (!session.OpenDataStores())
        return 1;
    std::printf("%s, %s %d (%d days, %d hours)\n", qPrintable(session.appDir()),
        qPrintable(session.period.monthName), session.period.year, session.period.workingDays,
        session.period.workingHours);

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
    QCoreApplication app(argc, argv);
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
    return usage();
}

#include "annual/annual_recap.h"
#include "annual/das.h"
#include "annual_fixture.h"
#include "reports/recap_table.h"
#include "shell/progress.h"

#include <QCryptographicHash>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class AnnualRecapTest : public AnnualTest {
protected:
    AnnualRecap build()
    {
        SilentProgress progress;
        AnnualRecap recap = BuildAnnualRecap(session(), progress);
        EXPECT_EQ(progress.value(), 400);
        EXPECT_EQ(progress.status(), QString());
        return recap;
    }
    static std::vector<QStringList> texts(const ReportTable& table)
    {
        std::vector<QStringList> rows;
        for (size_t r = 0; r < table.rows.size(); ++r)
            rows.push_back(rowTexts(table, r));
        return rows;
    }
    // A line: month, mat, code, base, Gi, Gni, Ri, Rni.
    void lines(const std::vector<QStringList>& all)
    {
        for (const QStringList& l : all)
            line(l[0].toInt(), l.mid(1));
    }
};

const QString kTotals = u"     T O T A U X "_s;

// Rubrics are kept by their net effect over the year: a gain taken back by a deduction of the
// same rubric goes, a deduction alone stays. The net-pay row carries the year's net, counted
// in the totals, and the parameters apply to the year's social-security base.
TEST_F(AnnualRecapTest, RubricsAreKeptByTheirNetEffectOverTheYear)
{
    lines({
        { u"3"_s, u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s },
        { u"3"_s, u"0001"_s, u"300"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s, u"450000"_s },
        { u"3"_s, u"0001"_s, u"125"_s, u"0"_s, u"30000"_s, u"0"_s, u"0"_s, u"0"_s },
        { u"4"_s, u"0001"_s, u"125"_s, u"0"_s, u"0"_s, u"0"_s, u"30000"_s, u"0"_s },
        { u"4"_s, u"0002"_s, u"100"_s, u"2200"_s, u"4508000"_s, u"0"_s, u"0"_s, u"0"_s },
        { u"4"_s, u"0002"_s, u"300"_s, u"4508000"_s, u"0"_s, u"0"_s, u"0"_s, u"405720"_s },
        { u"12"_s, u"0002"_s, u"200"_s, u"300"_s, u"0"_s, u"180000"_s, u"0"_s, u"0"_s },
        { u"12"_s, u"0002"_s, u"406"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s },
    });

    const AnnualRecap recap = build();
    const qint64 net = 5000000 + 4508000 + 180000 - 450000 - 405720;
    EXPECT_EQ(texts(recap.recap),
        std::vector<QStringList>({
            { u"100"_s, u"SALAIRE DE BASE"_s, u"95 080.00"_s, u""_s, u""_s, u""_s },
            { u"200"_s, u"ALLOCATIONS FAMILIALES"_s, u""_s, u"1 800.00"_s, u""_s, u""_s },
            { u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u""_s, u""_s, u""_s, u"8 557.20"_s },
            { u"500"_s, u"NET A PAYER"_s, u"88 322.80"_s, u""_s, u""_s, u""_s },
            QStringList(6),
            { u""_s, kTotals, u"183 402.80"_s, u"1 800.00"_s, u"0.00"_s, u"8 557.20"_s },
        }));
    ASSERT_EQ(net, 8832280);
    EXPECT_EQ(recap.recap.rows[4].kind, RowKind::Separator);
    EXPECT_EQ(recap.recap.rows[5].kind, RowKind::Total);
    // Frecap holds the figures as sums, the dropped rubrics gone.
    EXPECT_EQ(TestFolder::rows(session().recap, u"SELECT * FROM Frecap ORDER BY CodeRub"_s),
        Rows({ { u"100"_s, u"SALAIRE DE BASE"_s, u"9508000"_s, u"0"_s, u"0"_s, u"0"_s },
            { u"200"_s, u"ALLOCATIONS FAMILIALES"_s, u"0"_s, u"180000"_s, u"0"_s, u"0"_s },
            { u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u"0"_s, u"0"_s, u"0"_s, u"855720"_s },
            { u"500"_s, u"NET A PAYER"_s, u"8832280"_s, u""_s, u""_s, u""_s } }));
    // Every line of the year, without its employee.
    EXPECT_EQ(TestFolder::rows(session().fcumbul, u"SELECT count(*) FROM Fcumbul"_s)[0][0], u"8"_s);

    EXPECT_EQ(recap.salaryBase, u"95 080.00"_s);
    EXPECT_EQ(texts(recap.parameters),
        std::vector<QStringList>(
            { { u"1"_s, u"CNAS QUOTE-PART PATRONALE"_s, u"26.00"_s, u"24 720.80"_s },
                { u"2"_s, u"TAXE DE FORMATION PROFESSIONNELLE"_s, u"1.00"_s, u"950.80"_s },
                { u"3"_s, u"TAXE D'APPRENTISSAGE"_s, u"1.00"_s, u"950.80"_s } }));
}

// A year without payslip lines: every rubric dropped, zero totals and parameter amounts.
TEST_F(AnnualRecapTest, AYearWithoutLinesShowsZeroTotals)
{
    const AnnualRecap recap = build();
    EXPECT_EQ(texts(recap.recap),
        std::vector<QStringList>(
            { QStringList(6), { u""_s, kTotals, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s } }));
    EXPECT_EQ(recap.salaryBase, u"0.00"_s);
    ASSERT_EQ(recap.parameters.rows.size(), 3u);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(recap.parameters.text(r, 3), u"0.00"_s);
}

// Empty amount texts in the year's lines (a contribution without base): SQLite's own sums turn
// real ("450000.0"), which the amount texts would show ten times too large.
TEST_F(AnnualRecapTest, EmptyAmountsKeepEveryTotalAnInteger)
{
    lines({
        { u"11"_s, u"0001"_s, u"300"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u""_s },
        { u"12"_s, u"0001"_s, u"300"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s, u"450000"_s },
        { u"12"_s, u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u""_s, u"0"_s, u"0"_s },
    });
    const AnnualRecap recap = build();
    EXPECT_EQ(rowTexts(recap.recap, 1).last(), u"4 500.00"_s);
    EXPECT_EQ(rowTexts(recap.recap, 2).value(2), u"45 500.00"_s); // net to pay
    EXPECT_EQ(rowTexts(recap.recap, 4),
        QStringList({ u""_s, kTotals, u"95 500.00"_s, u"0.00"_s, u"0.00"_s, u"4 500.00"_s }));
    EXPECT_EQ(recap.salaryBase, u"50 000.00"_s);
}

// Negative totals keep their sign and show unless under one dinar.
TEST_F(AnnualRecapTest, NegativeTotalsShowUnlessUnderOneDinar)
{
    lines({
        { u"12"_s, u"0001"_s, u"125"_s, u"0"_s, u"-15000"_s, u"0"_s, u"0"_s, u"0"_s },
        { u"12"_s, u"0001"_s, u"120"_s, u"0"_s, u"-50"_s, u"0"_s, u"0"_s, u"0"_s },
    });
    const AnnualRecap recap = build();
    EXPECT_EQ(rowTexts(recap.recap, 0),
        QStringList({ u"120"_s, u"PRIME DE RESPONSABILITE"_s, u""_s, u""_s, u""_s, u""_s }));
    EXPECT_EQ(rowTexts(recap.recap, 1).value(2), u"- 150.00"_s);
}

// Building twice gives the same lists; the monthly recapitulation empties Frecap afterwards.
TEST_F(AnnualRecapTest, TwoBuildsGiveTheSameLists)
{
    lines({ { u"2"_s, u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s },
        { u"12"_s, u"0001"_s, u"300"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s, u"450000"_s } });
    const AnnualRecap first = build();
    const AnnualRecap second = build();
    EXPECT_EQ(texts(second.recap), texts(first.recap));
    EXPECT_EQ(texts(second.parameters), texts(first.parameters));
    EXPECT_EQ(TestFolder::rows(session().fcumbul, u"SELECT count(*) FROM Fcumbul"_s)[0][0], u"2"_s);

    ASSERT_TRUE(clearRecap(session().recap));
    EXPECT_TRUE(TestFolder::rows(session().recap, u"SELECT * FROM Frecap"_s).empty());
}

// A work table that cannot be written stops the build with one message; both tables keep what
// the last build left.
TEST_F(AnnualRecapTest, AWriteThatFailsStopsTheBuild)
{
    lines({ { u"12"_s, u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s } });
    build();
    const Rows before = TestFolder::rows(session().recap, u"SELECT * FROM Frecap"_s);
    TestFolder::exec(session().fcumbul,
        u"CREATE TRIGGER refuse BEFORE INSERT ON Fcumbul "
        u"BEGIN SELECT RAISE(ABORT, 'disque plein'); END"_s);
    lines({ { u"11"_s, u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s } });

    const AnnualRecap recap = build();
    EXPECT_EQ(folder.dialogs.texts(), std::vector<QString>({ u"disque plein"_s }));
    EXPECT_TRUE(recap.recap.rows.empty());
    EXPECT_TRUE(recap.parameters.rows.empty());
    EXPECT_EQ(TestFolder::rows(session().recap, u"SELECT * FROM Frecap"_s), before);
    EXPECT_EQ(TestFolder::rows(session().fcumbul, u"SELECT count(*) FROM Fcumbul"_s)[0][0], u"1"_s);
}

// The store's file and its write-ahead log, where its latest writes are.
QByteArray storeHash(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& file : { path, path + u"-wal"_s }) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return hash.result();
}

// The builds read every month on stores of their own: the current month's payslip store keeps
// its file and its handle, which still reads and writes afterwards.
TEST_F(AnnualRecapTest, TheCurrentMonthsStoreIsLeftAlone)
{
    folder.addEmployee(u"0001"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
    lines({ { u"6"_s, u"0001"_s, u"300"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s, u"450000"_s },
        { u"12"_s, u"0001"_s, u"300"_s, u"4000000"_s, u"0"_s, u"0"_s, u"0"_s, u"360000"_s } });
    const QString current = folder.path(u"2026/M12/bul.db"_s);
    const QByteArray before = storeHash(current);

    SilentProgress progress;
    BuildDas(session(), progress);
    build();

    EXPECT_EQ(storeHash(current), before);
    EXPECT_TRUE(session().bul.isOpen());
    EXPECT_TRUE(session().bul.isStillAtPath());
    EXPECT_EQ(session().bul.path(), current);
    TestFolder::exec(session().bul, u"DELETE FROM Fbul WHERE CodeRub=300"_s);
    EXPECT_EQ(TestFolder::rows(session().bul, u"SELECT count(*) FROM Fbul"_s)[0][0], u"0"_s);
    EXPECT_TRUE(folder.dialogs.texts().empty());
}

} // namespace

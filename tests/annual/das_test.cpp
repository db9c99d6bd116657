#include "annual/das.h"
#include "annual/das_table.h"
#include "annual_fixture.h"
#include "shell/progress.h"
#include "shell/text.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

class DasTest : public AnnualTest {
protected:
    Das build()
    {
        SilentProgress progress;
        Das das = BuildDas(session(), progress);
        EXPECT_EQ(progress.value(), 400);
        EXPECT_EQ(progress.status(), QString());
        return das;
    }
    Rows fdas() { return TestFolder::rows(session().fdas, u"SELECT * FROM Fdas ORDER BY Mat"_s); }
    Rows ftrim() { return TestFolder::rows(session().ftrim, u"SELECT * FROM Ftrim"_s); }
    // The two rows of the n-th employee of the list (from 0): identity, then dates.
    static QStringList identityRow(const Das& das, size_t n)
    {
        return rowTexts(das.list, 2 + 3 * n);
    }
    static QStringList datesRow(const Das& das, size_t n) { return rowTexts(das.list, 3 + 3 * n); }
};

// Declared are the employees of the current month's personnel, whatever the earlier months
// paid; an employee never paid gets a row of empty months.
TEST_F(DasTest, DeclaresTheEmployeesOfTheCurrentPersonnel)
{
    employee(u"0001"_s, u"BENALI"_s, u" 172040001001 "_s, u"01/03/2026"_s, u"30/09/2026"_s);
    employee(u"0002"_s, u"HADJ"_s, u"272040002002"_s);
    base(3, u"0001"_s, u"5000000"_s);
    base(9, u"0001"_s, u"5000000"_s);
    base(3, u"0003"_s, u"7000000"_s); // left the personnel before December

    const Das das = build();

    const Rows rows = fdas();
    ASSERT_EQ(rows.size(), 2u);
    QStringList first = rows[0];
    EXPECT_EQ(first.mid(0, 5),
        QStringList(
            { u"172040001001"_s, u"12/03/1972"_s, u"0001"_s, u"01/03/2026"_s, u"30/09/2026"_s }));
    EXPECT_EQ(first.mid(5),
        QStringList({ u""_s, u""_s, u"5000000"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"5000000"_s,
            u""_s, u""_s, u""_s }));
    EXPECT_EQ(rows[1].mid(5), QStringList(12));

    ASSERT_EQ(das.list.rows.size(), 2u + 3 * 2);
    EXPECT_EQ(identityRow(das, 0),
        QStringList({ u"172040001001"_s, u"12/03/1972"_s, u"BENALI"_s, u"PRENOM 0001"_s, u"1"_s,
            u"M"_s, u"50 000.00"_s, u"0"_s, u"M"_s, u"0.00"_s, u""_s }));
    EXPECT_EQ(datesRow(das, 0),
        QStringList({ u""_s, u""_s, u"01/03/2026"_s, u"30/09/2026"_s, u"1"_s, u"M"_s,
            u"50 000.00"_s, u"0"_s, u"M"_s, u"0.00"_s, u"100 000.00"_s }));
    EXPECT_EQ(identityRow(das, 1).mid(4),
        QStringList({ u"0"_s, u"M"_s, u"0.00"_s, u"0"_s, u"M"_s, u"0.00"_s, u""_s }));
    EXPECT_EQ(datesRow(das, 1).last(), u"0.00"_s);

    const DasTotals expected { { u"50 000.00"_s, u"0.00"_s, u"50 000.00"_s, u"0.00"_s },
        u"100 000.00"_s, u"2"_s };
    EXPECT_EQ(das.totals.quarters, expected.quarters);
    EXPECT_EQ(das.totals.total, expected.total);
    EXPECT_EQ(das.totals.workers, expected.workers);
    EXPECT_EQ(ftrim(),
        Rows(
            { { u"50 000.00"_s, u"0.00"_s, u"50 000.00"_s, u"0.00"_s, u"100 000.00"_s, u"2"_s } }));
}

// A quarter counts the months with a positive base and adds every base, negative ones too; a
// month without file (payroll started in March) or without line counts for nothing.
TEST_F(DasTest, QuartersCountPositiveMonthsAndAddEveryBase)
{
    const struct {
        QString mat;
        std::array<const char16_t*, 3> months; // April to June; nullptr: no line
        QString dur;
        QString amount;
    } cases[] = {
        { u"0001"_s, { u"123456", u"100000", nullptr }, u"2"_s, u"2 234.56"_s },
        { u"0002"_s, { u"0", u"50000", nullptr }, u"1"_s, u"500.00"_s },
        { u"0003"_s, { u"-20000", u"50000", u"10000" }, u"2"_s, u"400.00"_s },
        { u"0004"_s, { u"-20000", nullptr, nullptr }, u"0"_s, u"- 200.00"_s },
    };
    for (const auto& c : cases) {
        employee(c.mat, u"NOM"_s + c.mat, u"1"_s + c.mat);
        for (int m = 0; m < 3; ++m)
            if (c.months[size_t(m)])
                base(4 + m, c.mat, QString::fromUtf16(c.months[size_t(m)]));
        base(3, c.mat, u"100"_s);
    }

    const Das das = build();
    for (size_t n = 0; n < std::size(cases); ++n) {
        const QStringList identity = identityRow(das, n);
        EXPECT_EQ(identity.value(4), u"1"_s) << n; // March alone in the first quarter
        EXPECT_EQ(identity.value(6), u"1.00"_s) << n;
        EXPECT_EQ(identity.value(7), cases[n].dur) << n;
        EXPECT_EQ(identity.value(9), cases[n].amount) << n;
    }
    // January and February were never opened: their columns stay empty.
    for (const QStringList& row : fdas())
        EXPECT_EQ(row.mid(5, 2), QStringList(2)) << row.value(2).toStdString();
    EXPECT_EQ(das.totals.quarters[1], u"2 934.56"_s);
}

// The contribution line of a month may hold an empty base: the month reads 0 and every total
// stays an exact integer (SQLite's own sum would turn real, "5000000.0").
TEST_F(DasTest, AnEmptyBaseReadsZeroAndTotalsStayIntegers)
{
    employee(u"0001"_s, u"BENALI"_s, u"1001"_s);
    base(11, u"0001"_s, u""_s);
    base(12, u"0001"_s, u"5000000"_s);

    const Das das = build();
    const QStringList row = fdas().at(0);
    EXPECT_EQ(row.value(5 + 10), u"0"_s);
    EXPECT_EQ(row.value(5 + 11), u"5000000"_s);
    EXPECT_EQ(
        datesRow(das, 0).mid(7), QStringList({ u"1"_s, u"M"_s, u"50 000.00"_s, u"50 000.00"_s }));
    EXPECT_EQ(das.totals.total, u"50 000.00"_s);
}

// The build replaces what an earlier one wrote: twice in a row gives the same tables and list.
TEST_F(DasTest, TwoBuildsGiveTheSameTables)
{
    employee(u"0001"_s, u"BENALI"_s, u"1001"_s);
    employee(u"0002"_s, u"HADJ"_s, u"1002"_s);
    base(1, u"0001"_s, u"3000000"_s);
    base(12, u"0002"_s, u"4000000"_s);
    const Das first = build();
    const Rows fdasFirst = fdas();
    const Rows ftrimFirst = ftrim();

    const Das second = build();
    EXPECT_EQ(fdas(), fdasFirst);
    EXPECT_EQ(ftrim(), ftrimFirst);
    ASSERT_EQ(ftrim().size(), 1u);
    ASSERT_EQ(second.list.rows.size(), first.list.rows.size());
    for (size_t r = 0; r < first.list.rows.size(); ++r)
        EXPECT_EQ(rowTexts(second.list, r), rowTexts(first.list, r)) << r;
}

TEST_F(DasTest, NoEmployeeGivesAnEmptyDeclaration)
{
    base(12, u"0001"_s, u"3000000"_s); // lines of nobody in the personnel

    const Das das = build();
    EXPECT_TRUE(fdas().empty());
    ASSERT_EQ(das.list.rows.size(), 2u);
    EXPECT_EQ(das.list.rows[0].kind, RowKind::Titles);
    EXPECT_EQ(rowTexts(das.list, 0).value(2), u"Date d'entrée"_s);
    EXPECT_EQ(rowTexts(das.list, 1), QStringList(11));
    EXPECT_EQ(ftrim(), Rows({ { u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0"_s } }));
}

// The identity is stored trimmed; a matricule stored with spaces is then no longer found in
// the personnel, which is told, and the employee shows as "inconnu".
TEST_F(DasTest, AnEmployeeMissingFromThePersonnelIsToldAndShownUnknown)
{
    employee(u" 0009"_s, u"BENALI"_s, u"1009"_s);
    base(12, u" 0009"_s, u"3000000"_s);

    const Das das = build();
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur inattendue"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Matricule introuvable dans la table du personnel ! Matricule =  0009"_s);
    EXPECT_EQ(identityRow(das, 0).mid(2, 2), QStringList({ u"inconnu"_s, u"inconnu"_s }));
    EXPECT_EQ(identityRow(das, 0).value(4), u"0"_s);
}

// A table that cannot be written stops the build with one message, rather than one per
// employee: the declaration of the last build stays whole.
TEST_F(DasTest, AWriteThatFailsStopsTheBuild)
{
    employee(u"0001"_s, u"BENALI"_s, u"1001"_s);
    employee(u"0002"_s, u"HADJ"_s, u"1002"_s);
    for (int m = 1; m <= 12; ++m)
        base(m, u"0001"_s, u"3000000"_s);
    build();
    const Rows before = fdas();
    const Rows totalsBefore = ftrim();
    TestFolder::exec(session().fdas,
        u"CREATE TRIGGER refuse BEFORE INSERT ON Fdas "
        u"BEGIN SELECT RAISE(ABORT, 'disque plein'); END"_s);
    base(12, u"0002"_s, u"3000000"_s);

    const Das das = build();
    EXPECT_EQ(folder.dialogs.texts(), std::vector<QString>({ u"disque plein"_s }));
    EXPECT_EQ(das.list.rows.size(), 1u);
    EXPECT_EQ(fdas(), before);
    EXPECT_EQ(ftrim(), totalsBefore);
}

// Bases written before the amount limit may be absurd: the quarter and year totals saturate
// rather than overflow (the sanitizer build stops on an overflow).
TEST_F(DasTest, AbsurdBasesSaturateTheTotals)
{
    const QString top = QString::number(std::numeric_limits<qint64>::max());
    employee(u"0001"_s, u"BENALI"_s, u"1001"_s);
    employee(u"0002"_s, u"HADJ"_s, u"1002"_s);
    for (const QString& mat : { u"0001"_s, u"0002"_s }) {
        base(1, mat, top);
        base(2, mat, top);
    }
    const Das das = build();
    const QString saturated = displayAmount(std::numeric_limits<qint64>::max());
    EXPECT_EQ(identityRow(das, 0).value(6), saturated);
    EXPECT_EQ(datesRow(das, 1).value(10), saturated);
    EXPECT_EQ(das.totals.total, saturated);
}

} // namespace

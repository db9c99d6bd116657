/*
 * Tests the report builders: payslip sheets, journal, reports payslip, statements, transfer and
 * rubric lists, and the recap. Each test fills a fresh TestFolder with payslip lines for March
 * 2023 and checks the texts, row kinds and backgrounds of the tables built from it. Amounts are
 * written as texts in hundredths, so "4500000" shows as "45 000.00". Blocking a pay and giving a
 * bank account change which employees a document lists. Builders that need a selection return an
 * empty result and show an error dialog when it is missing.
 */
#include "reports/journal.h"
#include "reports/payslip_sheets.h"
#include "reports/recap.h"
#include "reports/reports_payslip.h"
#include "reports/statements.h"
#include "reports/transfer.h"
#include "shell/progress.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// gtest builds a new fixture for each test, so the folder and its dialogs start empty every time.
class DocumentsTest : public ::testing::Test {
protected:
    // Opens the 2023 period for month 3 and adds four employees. Their matricules 0001 to 0004
    // also sort in that order as texts, which gives the order every list is expected in.
    void SetUp() override
    {
        folder.openPeriod(2023, 3);
        folder.addEmployee(u"0001"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
        folder.addEmployee(u"0002"_s, u"HADJ"_s, u"SAMIRA"_s, u"3000000"_s);
        folder.addEmployee(u"0003"_s, u"KHELIFI"_s, u"AMINE"_s, u"3000000"_s);
        folder.addEmployee(u"0004"_s, u"ZERROUKI"_s, u"SOFIANE"_s, u"3000000"_s);
    }
    // A payslip line: matricule, code, base, rate, Gi, Gni, Ri, Rni, complement.
    void line(const QStringList& values) { folder.addPayslipLine(values[0], values.mid(1)); }
    // Putting a matricule in Fbloc blocks that employee's pay. Payslip sheets skip a blocked
    // employee, while the journal, the statements and the transfer list keep them.
    void block(const QString& mat)
    {
        TestFolder::exec(
            folder.session().bloc, u"INSERT INTO Fbloc VALUES ('CONGE', ?)"_s, { mat });
    }
    // The base salary line of 22 days.
    void salary(const QString& mat, const QString& cents)
    {
        // Code 100 with base 2200 (shown as 22.00 days), rate 0 and the whole amount as a taxable
        // gain.
        line({ mat, u"100"_s, u"2200"_s, u"0"_s, cents, u"0"_s, u"0"_s, u"0"_s, QString() });
    }
    // An empty account text makes the transfer list leave the employee out and show an account
    // error.
    void payInto(const QString& mat, const QString& bank, const QString& account)
    {
        TestFolder::exec(folder.session().pers, u"UPDATE Fpers SET Bank=?, NumCpte=? WHERE Mat=?"_s,
            { bank, account, mat });
    }
    // The texts of one row of the table, one per column.
    static QStringList row(const ReportTable& table, size_t r) { return rowTexts(table, r); }
    // The texts of every row in table order, so a whole table can be compared in one expectation.
    static std::vector<QStringList> rows(const ReportTable& table)
    {
        std::vector<QStringList> result;
        for (size_t r = 0; r < table.rows.size(); ++r)
            result.push_back(rowTexts(table, r));
        return result;
    }
    // The matricules of the built sheets, in the order they were built.
    static QStringList mats(const std::vector<PayslipSheet>& sheets)
    {
        QStringList result;
        for (const PayslipSheet& s : sheets)
            result << s.mat;
        return result;
    }
    TestFolder folder;
};

// With 0002 and 0004 blocked, only 0001 and 0003 can ever get a sheet.
TEST_F(DocumentsTest, PayslipsOfARangeLeaveBlockedPaysOut)
{
    block(u"0002"_s);
    block(u"0004"_s);
    struct Case {
        PayslipRange range;
        QStringList printed;
    };
    // Each PayslipRange is the "all" flag, then the from and to matricules. The range 0002..0004
    // holds three employees, but two of them are blocked, so only 0003 remains.
    const Case cases[] = {
        { { true, QString(), QString() }, { u"0001"_s, u"0003"_s } },
        { { false, u"0002"_s, u"0004"_s }, { u"0003"_s } },
        // Matricules compare as texts; an inverted or empty range finds nobody.
        { { false, u"0003"_s, u"0001"_s }, {} },
        { { false, QString(), QString() }, {} },
    };
    // The streamed range names the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(mats(payslipSheets(folder.session(), c.range)), c.printed)
            << c.range.from.toStdString() << ".." << c.range.to.toStdString();
}

TEST_F(DocumentsTest, PayslipLinesShowOneAmountAndTheTotalsAreExact)
{
    // 2 000 000 000 hundredths are 20 000 000.00, already close to the 32-bit limit of 2 147 483
    // 647.
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"0"_s, u"2000000000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });
    // Base 123456 prints as "1 234.56" and rate 150 as "1.50", so base and rate are in hundredths
    // too. The empty non-taxable gain counts as zero.
    line({ u"0001"_s, u"101"_s, u"123456"_s, u"150"_s, u"1500000000"_s, u""_s, u"0"_s, u"0"_s,
        QString() });
    // Gain and deduction both positive: the deduction alone is shown.
    line({ u"0001"_s, u"115"_s, u""_s, u"50"_s, u"150000"_s, u"0"_s, u"20000"_s, u"0"_s,
        QString() });
    // A non-taxable deduction of 3 150 000.00 on a base of 35 000 000.00 at 9.00.
    line({ u"0001"_s, u"300"_s, u"3500000000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"315000000"_s,
        QString() });
    // Only a deduction, so this employee's net is negative.
    line({ u"0002"_s, u"310"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"12345"_s, QString() });

    // A default range prints all four employees here, because nobody is blocked. 0004 gets a sheet
    // even though it has no lines.
    const std::vector<PayslipSheet> sheets = payslipSheets(folder.session(), {});
    ASSERT_EQ(sheets.size(), 4u);
    const PayslipSheet& first = sheets[0];
    EXPECT_EQ(first.fullName, u"BENALI KARIM"_s);
    ASSERT_EQ(first.lines.size(), 4u);
    // The second line of the sheet is code 101, so lines keep the order they were entered in.
    const PayslipLineTexts& iep = first.lines[1];
    EXPECT_EQ((QStringList { iep.label, iep.base, iep.rate, iep.gain, iep.deduction }),
        (QStringList { u"INDEMNITE EXPERIENCE PROFESSIONNELLE (IEP)"_s, u"1 234.56"_s, u"1.50"_s,
            u"15 000 000.00"_s, QString() }));
    // The rate 50 of this line is not shown either, only its 200.00 deduction.
    const PayslipLineTexts& both = first.lines[2];
    EXPECT_EQ((QStringList { both.rate, both.gain, both.deduction }),
        (QStringList { QString(), QString(), u"200.00"_s }));
    // 35 000 000.00 of gains: far past 32 bits of hundredths.
    EXPECT_EQ(first.totalGi, u"35 001 500.00"_s);
    EXPECT_EQ(first.totalGni, u"0.00"_s);
    EXPECT_EQ(first.totalRi, u"200.00"_s);
    EXPECT_EQ(first.totalRni, u"3 150 000.00"_s);
    // Net = gains − deductions: 35 001 500.00 − 200.00 − 3 150 000.00 = 31 851 300.00.
    EXPECT_EQ(first.net, u"31 851 300.00"_s);
    // A negative net keeps its sign (grouped as every amount is); no lines show zeros.
    EXPECT_EQ(sheets[1].net, u"- 123.45"_s);
    EXPECT_TRUE(sheets[2].lines.empty());
    EXPECT_EQ(sheets[2].totalGi, u"0.00"_s);
    EXPECT_EQ(sheets[2].net, u"0.00"_s);
}

// Each case leaves one end of the range empty, and the message names the end that is missing.
TEST_F(DocumentsTest, JournalNeedsBothEndsOfARange)
{
    const std::pair<QStringList, QString> cases[] = {
        { { u"0001"_s, QString() }, u"Sélectionnez le matricule fin ! "_s },
        { { QString(), u"0003"_s }, u"Sélectionnez le matricule début ! "_s },
    };
    for (const auto& [range, message] : cases) {
        // The dialogs are cleared so that the last title and text come from this case alone.
        folder.dialogs.clear();
        EXPECT_FALSE(buildJournal(folder.session(), range[0], range[1]));
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), message);
    }
}

TEST_F(DocumentsTest, JournalListsAmountsOfAtLeastOneDinarWithTheirComplementAndTheNet)
{
    // Blocked, yet still expected in the journal below.
    block(u"0002"_s);
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });
    // 0.50 is below one dinar, so neither this line nor its complement is listed. It is still
    // counted in the net.
    line({ u"0001"_s, u"120"_s, u""_s, u""_s, u"50"_s, u"0"_s, u"0"_s, u"0"_s, u"NOT SHOWN"_s });
    // 1.00 is listed, and its complement text follows it as a row of its own.
    line({ u"0001"_s, u"125"_s, u""_s, u""_s, u"100"_s, u"0"_s, u"0"_s, u"0"_s, u"DU 01 AU 15"_s });
    line({ u"0001"_s, u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s,
        QString() });
    line({ u"0002"_s, u"100"_s, u"2200"_s, u"0"_s, u"3000000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });

    // The range covers both ends inclusively.
    const auto journal = buildJournal(folder.session(), u"0001"_s, u"0002"_s);
    ASSERT_TRUE(journal);
    const ReportTable& t = *journal;
    ASSERT_EQ(t.columns.size(), 7u);
    const std::vector<std::pair<RowKind, QStringList>> expected = {
        { RowKind::Heading, { u"0001 BENALI KARIM"_s } },
        { RowKind::Detail,
            { QString(), u"100"_s, u"SALAIRE DE BASE"_s, u"22.00"_s, QString(), u"45 000.00"_s,
                QString() } },
        { RowKind::Detail,
            { QString(), u"125"_s, u"RAPPEL SUR SALAIRE"_s, QString(), QString(), u"1.00"_s,
                QString() } },
        { RowKind::Complement, { QString(), QString(), u"DU 01 AU 15"_s } },
        { RowKind::Detail,
            { QString(), u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u"45 000.00"_s, u"9.00"_s,
                QString(), u"4 050.00"_s } },
        { RowKind::Total,
            { QString(), u"500"_s, u"NET A PAYER..."_s, QString(), QString(), u"40 951.50"_s,
                QString() } },
        { RowKind::Separator, {} },
        // A blocked pay is in the journal.
        { RowKind::Heading, { u"0002 HADJ SAMIRA"_s } },
        { RowKind::Detail,
            { QString(), u"100"_s, u"SALAIRE DE BASE"_s, u"22.00"_s, QString(), u"30 000.00"_s,
                QString() } },
        { RowKind::Total,
            { QString(), u"500"_s, u"NET A PAYER..."_s, QString(), QString(), u"30 000.00"_s,
                QString() } },
        { RowKind::Separator, {} },
    };
    // Per employee: a heading, the listed lines, a NET A PAYER total under code 500, and a
    // separator. The net 40 951.50 is 45 000.00 + 0.50 + 1.00 − 4 050.00.
    ASSERT_EQ(t.rows.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(t.rows[r].kind, expected[r].first) << r;
        QStringList texts = expected[r].second;
        // The expected lists are short, so they are padded with empty texts up to the seven
        // columns.
        while (texts.size() < 7)
            texts << QString();
        EXPECT_EQ(row(t, r), texts) << r;
    }
    // Row 6 is the first employee's separator, grey in every cell.
    for (const ReportCell& cell : t.rows[6].cells)
        EXPECT_EQ(cell.background, rgb(159, 159, 159));

    // Both ends empty: every employee, in matricule order.
    const auto everyone = buildJournal(folder.session(), QString(), QString());
    ASSERT_TRUE(everyone);
    QStringList headings;
    for (size_t r = 0; r < everyone->rows.size(); ++r) {
        if (everyone->rows[r].kind == RowKind::Heading)
            headings << everyone->text(r, 0).left(4);
    }
    // 0003 and 0004 have no lines and still get a heading.
    EXPECT_EQ(headings, (QStringList { u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s }));
}

TEST_F(DocumentsTest, ReportsPayslipShowsTheBasesAmongItsLines)
{
    // The base 22.00 days line shows 45 000.00 as a gain.
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });
    // Both sides of a line are shown and summed, in 64 bits.
    line({ u"0001"_s, u"115"_s, u""_s, u""_s, u"1500000000"_s, u"1500000000"_s, u"20000"_s, u"0"_s,
        u"DU 01 AU 15"_s });
    // An all-zero line gets no row.
    line({ u"0001"_s, u"120"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    line({ u"0001"_s, u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s,
        QString() });
    // A taxable deduction of 5 000.00 on a base of 40 950.00.
    line({ u"0001"_s, u"400"_s, u"4095000"_s, u""_s, u"0"_s, u"0"_s, u"500000"_s, u"0"_s,
        QString() });
    line({ u"0002"_s, u"100"_s, u"2200"_s, u"0"_s, u"3000000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });

    // The result also carries the employee's name and a net text, besides its table.
    const auto payslip = buildReportsPayslip(folder.session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    EXPECT_EQ(payslip->nom, u"BENALI"_s);
    EXPECT_EQ(payslip->prenom, u"KARIM"_s);
    const ReportTable& t = payslip->table;
    QStringList codes;
    for (size_t r = 0; r < t.rows.size(); ++r)
        codes << t.text(r, 0);
    // The empty code after 115 is its complement row. 199 and 398 are rows added among the lines.
    // The last two empty codes are a blank row and the totals row.
    EXPECT_EQ(codes,
        (QStringList { u"100"_s, u"115"_s, QString(), u"199"_s, u"300"_s, u"398"_s, u"400"_s,
            QString(), QString() }));
    // The 15 000 000.00 taxable and 15 000 000.00 non-taxable gains appear together as 30 000
    // 000.00 in the gain column.
    EXPECT_EQ(row(t, 1),
        (QStringList { u"115"_s, u"INDEMNITE DE NUISANCE"_s, QString(), QString(),
            u"30 000 000.00"_s, u"200.00"_s }));
    EXPECT_EQ(t.text(2, 1), u"DU 01 AU 15"_s);
    EXPECT_EQ(t.text(3, 4), u"45 000.00"_s);
    // 398 holds 40 950.00, which is the 45 000.00 of row 199 minus the 4 050.00 contribution.
    EXPECT_EQ(t.text(5, 4), u"40 950.00"_s);
    // The two added rows 199 and 398 are gold.
    for (const size_t r : { 3u, 5u })
        for (const ReportCell& cell : t.rows[r].cells)
            EXPECT_EQ(cell.background, rgb(255, 215, 0));
    // Gains are 45 000.00 + 30 000 000.00. Deductions are 200.00 + 4 050.00 + 5 000.00.
    EXPECT_EQ(row(t, 8),
        (QStringList {
            QString(), QString(), QString(), u"TOTAUX"_s, u"30 045 000.00"_s, u"9 250.00"_s }));
    // 30 045 000.00 − 9 250.00. The net text ends with a space.
    EXPECT_EQ(payslip->net, u"30 035 750.00 "_s);

    // Without a positive taxable net there is no 398 row, but always the 199 one.
    const auto other = buildReportsPayslip(folder.session(), u"0002"_s);
    ASSERT_TRUE(other);
    // For 0002 the 199 row comes right after the salary line, with an empty amount.
    EXPECT_EQ(other->table.text(1, 0), u"199"_s);
    EXPECT_EQ(other->table.text(1, 4), QString());
    // No 398 row follows: the row after 199 is the blank row.
    EXPECT_EQ(other->table.text(2, 0), QString());

    // An empty matricule gives no payslip, only the selection error.
    EXPECT_FALSE(buildReportsPayslip(folder.session(), QString()));
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez un matricule ! "_s);
}

// Every employee in matricule order, blocked or without lines; sums stay exact integers when
// an amount text is empty (SQLite's own SUM would turn real).
TEST_F(DocumentsTest, StatementsListEveryEmployeeWithExactSums)
{
    block(u"0002"_s);
    salary(u"0001"_s, u"4500000"_s);
    // A non-taxable gain of 1 200.00 under code 200.
    line({ u"0001"_s, u"200"_s, u"300"_s, u"0"_s, u"0"_s, u"120000"_s, u"0"_s, u"0"_s, QString() });
    line({ u"0001"_s, u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s,
        QString() });
    // The IRG line: a taxable deduction of 5 000.00.
    line({ u"0001"_s, u"400"_s, u"4095000"_s, u""_s, u"0"_s, u"0"_s, u"500000"_s, u"0"_s,
        QString() });
    // 0002 is blocked and still appears on both statements.
    salary(u"0002"_s, u"3000000"_s);
    // A contribution line whose amount is empty.
    line({ u"0002"_s, u"300"_s, u"3000000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u""_s, QString() });
    // A taxable gain of a code above 199 is not salary, but is paid.
    line({ u"0004"_s, u"205"_s, u""_s, u""_s, u"7000"_s, u"0"_s, u"0"_s, u"0"_s, QString() });

    // The net of 0001 is 45 000.00 + 1 200.00 − 4 050.00 − 5 000.00 = 37 150.00. The total is 37
    // 150 + 30 000 + 0 + 70 = 67 220.00.
    const ReportTable net = BuildNetStatement(folder.session());
    EXPECT_EQ(rows(net),
        (std::vector<QStringList> { { u"0001"_s, u"BENALI KARIM"_s, u"37 150.00"_s },
            { u"0002"_s, u"HADJ SAMIRA"_s, u"30 000.00"_s },
            { u"0003"_s, u"KHELIFI AMINE"_s, u"0.00"_s },
            { u"0004"_s, u"ZERROUKI SOFIANE"_s, u"70.00"_s },
            { QString(), u"T O T A L ..."_s, u"67 220.00"_s } }));
    EXPECT_EQ(net.rows.back().kind, RowKind::Total);
    EXPECT_EQ(net.rows.back().cells[0].background, rgb(159, 159, 159));

    // Columns: salary, contributions, taxable amount, IRG, net. 0004's 70.00 reaches only the net
    // column. 0002's salary of 30 000.00 stays out of the taxable column.
    const ReportTable detailed = BuildDetailedStatement(folder.session());
    EXPECT_EQ(rows(detailed),
        (std::vector<QStringList> { { u"0001"_s, u"BENALI KARIM"_s, u"45 000.00"_s, u"4 050.00"_s,
                                        u"40 950.00"_s, u"5 000.00"_s, u"37 150.00"_s },
            { u"0002"_s, u"HADJ SAMIRA"_s, u"30 000.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s,
                u"30 000.00"_s },
            { u"0003"_s, u"KHELIFI AMINE"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s,
                u"0.00"_s },
            { u"0004"_s, u"ZERROUKI SOFIANE"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s,
                u"70.00"_s },
            { QString(), u"          T O T A U X ..."_s, u"75 000.00"_s, u"4 050.00"_s,
                u"40 950.00"_s, u"5 000.00"_s, u"67 220.00"_s } }));
    // The totals row has three background colours: grey for the first cell, yellow for the label,
    // blue for the five amounts.
    const ReportRow& totals = detailed.rows.back();
    EXPECT_EQ(totals.cells[0].background, rgb(159, 159, 159));
    EXPECT_EQ(totals.cells[1].background, rgb(246, 241, 176));
    for (size_t c = 2; c < 7; ++c)
        EXPECT_EQ(totals.cells[c].background, rgb(170, 222, 235)) << c;
}

// A payroll of 30 000 000.00 DA is past 32 bits of hundredths in every list that totals it.
TEST_F(DocumentsTest, TotalsBeyond32BitsAreExactInEveryList)
{
    // 1 500 000 000 hundredths each, so both together make 3 000 000 000, past 2 147 483 647.
    for (const QString& mat : { u"0001"_s, u"0002"_s }) {
        salary(mat, u"1500000000"_s);
        // Accounts "0020001" and "0020002" give each employee a valid BNA account, so both reach
        // the transfer list.
        payInto(mat, u"BNA"_s, u"002"_s + mat);
    }
    const QString expected = u"30 000 000.00"_s;
    Session& session = folder.session();
    // The transfer and rubric builders return optional results. The bank and rubric given here are
    // valid, so they are dereferenced directly.
    const std::pair<const char*, ReportTable> lists[] = {
        { "net", BuildNetStatement(session) },
        { "detailed", BuildDetailedStatement(session) },
        { "transfer", *BuildTransferList(session, u"BNA"_s) },
        { "rubric", *BuildRubricList(session, u"SALAIRE DE BASE"_s) },
    };
    for (const auto& [name, table] : lists) {
        // In each list the total is the last text of the last row.
        const QStringList total = row(table, table.rows.size() - 1);
        EXPECT_EQ(total.back(), expected) << name;
    }
    // Row 4 is the detailed statement's totals row. Its column 2 is the salary total.
    EXPECT_EQ(rowTexts(lists[1].second, 4)[2], expected);
}

// Records every step of a long operation.
class RecordingProgress : public Progress {
public:
    // Keeps only the last range set.
    void setRange(int minimum, int maximum) override { range = { minimum, maximum }; }
    void setValue(int v) override { values.push_back(v); }
    // Reports 0 until a value has been set, then the last value.
    int value() const override { return values.empty() ? 0 : values.back(); }
    void setStatus(const QString& text) override { statuses << text; }
    std::pair<int, int> range;
    std::vector<int> values;
    QStringList statuses;
};

// Columns: code, label, base, taxable gains, non-taxable gains, taxable deductions, non-taxable
// deductions.
TEST_F(DocumentsTest, RecapTotalsEachRubricWithTheNetToPayAmongTheGains)
{
    // Days (22.00) and counts stay out of the base column; 1 500.00 of base is shown.
    salary(u"0001"_s, u"4500000"_s);
    line({ u"0001"_s, u"120"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    line({ u"0001"_s, u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s,
        QString() });
    // A deduction whose base is 1 500.00, so it shows in the base column.
    line(
        { u"0001"_s, u"310"_s, u"150000"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"20000"_s, QString() });
    line({ u"0001"_s, u"400"_s, u"4095000"_s, u""_s, u"0"_s, u"0"_s, u"500000"_s, u"0"_s,
        QString() });
    salary(u"0002"_s, u"3000000"_s);
    // 1 200.00 of non-taxable gain.
    line({ u"0002"_s, u"200"_s, u"300"_s, u"0"_s, u"0"_s, u"120000"_s, u"0"_s, u"0"_s, QString() });
    line({ u"0002"_s, u"300"_s, u"3000000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u""_s, QString() });
    // 0.50: the rubric is kept, its amount shows empty, the totals count it.
    line({ u"0003"_s, u"115"_s, u""_s, u""_s, u"50"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    // A stale Frecap row for code 100. The recap still totals 75 000.00, and the table is found
    // empty afterwards.
    TestFolder::exec(folder.session().recap,
        u"INSERT INTO Frecap VALUES (100, 'SALAIRE DE BASE', '1', '0', '0', '0')"_s);

    RecordingProgress progress;
    const Recap recap = BuildRecap(folder.session(), progress);
    const QString e;
    // The net 66 950.50 is 75 000.00 + 0.50 + 1 200.00 − 4 050.00 − 200.00 − 5 000.00. The taxable
    // total 141 951.00 adds that net to 75 000.00 and 0.50.
    EXPECT_EQ(rows(recap.rubrics),
        (std::vector<QStringList> { { u"100"_s, u"SALAIRE DE BASE"_s, e, u"75 000.00"_s, e, e, e },
            { u"115"_s, u"INDEMNITE DE NUISANCE"_s, e, e, e, e, e },
            { u"200"_s, u"ALLOCATIONS FAMILIALES"_s, e, e, u"1 200.00"_s, e, e },
            { u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u"75 000.00"_s, e, e, e, u"4 050.00"_s },
            { u"310"_s, u"AVANCE SUR SALAIRE"_s, u"1 500.00"_s, e, e, e, u"200.00"_s },
            { u"400"_s, u"RETENUE IRG"_s, u"40 950.00"_s, e, e, u"5 000.00"_s, e },
            { u"500"_s, u"NET A PAYER"_s, e, u"66 950.50"_s, e, e, e }, { e, e, e, e, e, e, e },
            { e, u"          T O T A U X... "_s, e, u"141 951.00"_s, u"1 200.00"_s, u"5 000.00"_s,
                u"4 250.00"_s } }));
    EXPECT_EQ(recap.rubrics.rows[7].kind, RowKind::Separator);
    for (const ReportCell& cell : recap.rubrics.rows[7].cells)
        EXPECT_EQ(cell.background, rgb(159, 159, 159));
    EXPECT_EQ(recap.rubrics.rows[8].kind, RowKind::Total);

    // The salary base is the 75 000.00 of social-security base of the two 300 lines.
    EXPECT_EQ(recap.salaryBase, u"75 000.00"_s);
    // Each amount is the rate applied to the salary base: 26% of 75 000.00 is 19 500.00, and 1% is
    // 750.00.
    EXPECT_EQ(rows(recap.parameters),
        (std::vector<QStringList> {
            { u"1"_s, u"CNAS QUOTE-PART PATRONALE"_s, u"26.00"_s, u"19 500.00"_s },
            { u"2"_s, u"TAXE DE FORMATION PROFESSIONNELLE"_s, u"1.00"_s, u"750.00"_s },
            { u"3"_s, u"TAXE D'APPRENTISSAGE"_s, u"1.00"_s, u"750.00"_s } }));
    // Frecap is a working table; BuildRecap leaves it empty.
    EXPECT_TRUE(TestFolder::rows(folder.session().recap, u"SELECT * FROM Frecap"_s).empty());

    // The bar counts every step from 1, ends full, and the caption ends empty.
    EXPECT_EQ(progress.range, std::pair(0, 400));
    ASSERT_GE(progress.values.size(), 2u);
    for (size_t i = 0; i + 1 < progress.values.size(); ++i)
        EXPECT_EQ(progress.values[i], int(i) + 1) << i;
    EXPECT_EQ(progress.values.back(), 400);
    EXPECT_EQ(progress.statuses.front(), u"Initialisation du fichier récap..."_s);
    for (const QString& status : { u"Calcul des gains imposables :  SALAIRE DE BASE"_s,
             u"Calcul des retenues non imposables :  NET A PAYER"_s, u"Calcul du net à payer..."_s,
             u"Affichage de la rubrique NET A PAYER"_s,
             u"calcul du salaire de poste pour la masse salariale..."_s,
             u"paramètre TAXE D'APPRENTISSAGE..."_s })
        EXPECT_TRUE(progress.statuses.contains(status)) << status.toStdString();
    EXPECT_EQ(progress.statuses.back(), QString());
}

TEST_F(DocumentsTest, RecapOfAnEmptyMonthAndParameterAmountsOnTheSalaryBase)
{
    // A fourth parameter with the rate '2.5'.
    TestFolder::exec(folder.session().fparms,
        u"INSERT INTO Fparms VALUES (4, 'TAUX DE TEST', '2.5', '1', '1')"_s);
    struct Case {
        QString salaryBase; // the social-security base of the month's only line; none: no line
        QString shown;
        QStringList amounts;
    };
    // 26% of 950.80 is 247.208, which rounds to 247.21. 2.5% of it is 23.77, so the amount uses
    // 2.5 even though the rate shows as 2.00.
    const Case cases[] = {
        { QString(), u"0.00"_s, { u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s } },
        { u"95080"_s, u"950.80"_s, { u"247.21"_s, u"9.51"_s, u"9.51"_s, u"23.77"_s } },
        { u"500000"_s, u"5 000.00"_s, { u"1 300.00"_s, u"50.00"_s, u"50.00"_s, u"125.00"_s } },
    };
    for (const Case& c : cases) {
        // Every case starts from a month without lines.
        TestFolder::exec(folder.session().bul, u"DELETE FROM Fbul"_s);
        // A null base means the month has no line at all.
        if (!c.salaryBase.isNull())
            line({ u"0001"_s, u"300"_s, c.salaryBase, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                QString() });
        SilentProgress progress;
        // SilentProgress is used because these steps are not checked.
        const Recap recap = BuildRecap(folder.session(), progress);
        // Nothing paid: only the empty row and the totals row, with 0.00 in the four totals.
        const QString e;
        EXPECT_EQ(rows(recap.rubrics),
            (std::vector<QStringList> { { e, e, e, e, e, e, e },
                { e, u"          T O T A U X... "_s, e, u"0.00"_s, u"0.00"_s, u"0.00"_s,
                    u"0.00"_s } }));
        EXPECT_EQ(recap.salaryBase, c.shown);
        QStringList amounts;
        for (size_t r = 0; r < recap.parameters.rows.size(); ++r)
            amounts << recap.parameters.text(r, 3);
        EXPECT_EQ(amounts, c.amounts) << c.shown.toStdString();
        // The rate shows rounded to a whole number, halves to even.
        EXPECT_EQ(recap.parameters.text(3, 2), u"2.00"_s);
    }
}

TEST_F(DocumentsTest, TransferNumbersTheListedEmployeesWithoutGaps)
{
    payInto(u"0001"_s, u"BNA"_s, u"0010001"_s);
    // An empty account: skipped, and an error dialog naming the employee.
    payInto(u"0002"_s, u"BNA"_s, QString());
    payInto(u"0003"_s, u"BNA"_s, u"0010003"_s);
    payInto(u"0004"_s, u"CPA"_s, QString());
    // Blocked, yet transferred.
    block(u"0003"_s);
    salary(u"0001"_s, u"4500000"_s);
    salary(u"0002"_s, u"4000000"_s);
    salary(u"0003"_s, u"3000000"_s);

    const auto bna = BuildTransferList(folder.session(), u"BNA"_s);
    ASSERT_TRUE(bna);
    // Numbers count only listed employees, so 0003 is 2. The total 75 000.00 leaves out 0002's 40
    // 000.00.
    EXPECT_EQ(rows(*bna),
        (std::vector<QStringList> { { u"1"_s, u"BENALI KARIM"_s, u"0010001"_s, u"45 000.00"_s },
            { u"2"_s, u"KHELIFI AMINE"_s, u"0010003"_s, u"30 000.00"_s },
            { QString(), QString(), u"T O T A L ..."_s, u"75 000.00"_s } }));
    EXPECT_EQ(bna->rows.back().cells[0].background, rgb(159, 159, 159));
    EXPECT_EQ(bna->rows.back().cells[1].background, rgb(159, 159, 159));
    // Only 0002 gives an error, once.
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de cpte"_s);
    EXPECT_EQ(
        folder.dialogs.lastText(), u"N° de compte bancaire incorrect ! HADJ SAMIRA cpte n°"_s);

    // Nobody of the bank has an account: only the total row.
    folder.dialogs.clear();
    // 0004 has no lines, and its empty account still raises a dialog.
    const auto cpa = BuildTransferList(folder.session(), u"CPA"_s);
    ASSERT_TRUE(cpa);
    EXPECT_EQ(rows(*cpa),
        (std::vector<QStringList> { { QString(), QString(), u"T O T A L ..."_s, u"0.00"_s } }));
    EXPECT_EQ(folder.dialogs.entries().size(), 1u);

    folder.dialogs.clear();
    // Without a bank there is no list.
    EXPECT_FALSE(BuildTransferList(folder.session(), QString()));
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez une banque ! "_s);
}

TEST_F(DocumentsTest, RubricListShowsEachLinesAmountAndTheTotal)
{
    const QString nuisance = u"INDEMNITE DE NUISANCE"_s;
    // A gain and a deduction: the deduction is the amount shown; a line without amount: 0.00.
    line({ u"0003"_s, u"115"_s, u""_s, u""_s, u"150000"_s, u"0"_s, u"20000"_s, u"0"_s, QString() });
    line({ u"0001"_s, u"115"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    // The empty gain and deductions count as zero, so 50.00 is shown.
    line({ u"0002"_s, u"115"_s, u""_s, u""_s, u""_s, u"5000"_s, u""_s, u""_s, QString() });
    // A line whose matricule left the personnel has no name.
    line({ u"0009"_s, u"115"_s, u""_s, u""_s, u"100"_s, u"0"_s, u"0"_s, u"0"_s, QString() });

    const auto list = BuildRubricList(folder.session(), nuisance);
    ASSERT_TRUE(list);
    // Rows are in matricule order, although 0003 was entered first. The total 251.00 is 0 + 50 +
    // 200 + 1.
    EXPECT_EQ(rows(*list),
        (std::vector<QStringList> { { u"0001"_s, u"BENALI KARIM"_s, u"0.00"_s },
            { u"0002"_s, u"HADJ SAMIRA"_s, u"50.00"_s },
            { u"0003"_s, u"KHELIFI AMINE"_s, u"200.00"_s }, { u"0009"_s, QString(), u"1.00"_s },
            { QString(), u"      T O T A L ..."_s, u"251.00"_s } }));
    // The label cell of the total has no background; only the amount is grey.
    EXPECT_FALSE(list->rows.back().cells[0].background);
    EXPECT_EQ(list->rows.back().cells[2].background, rgb(159, 159, 159));

    // A rubric without lines gives just a total of 0.00.
    const auto none = BuildRubricList(folder.session(), u"PRIME DE SCOLARITE"_s);
    ASSERT_TRUE(none);
    EXPECT_EQ(rows(*none),
        (std::vector<QStringList> { { QString(), u"      T O T A L ..."_s, u"0.00"_s } }));

    EXPECT_FALSE(BuildRubricList(folder.session(), QString()));
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez une rubrique ! "_s);
}

} // namespace

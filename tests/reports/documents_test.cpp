#include "reports/journal.h"
#include "reports/payslip_sheets.h"
#include "reports/reports_payslip.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DocumentsTest : public ::testing::Test {
protected:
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
    void block(const QString& mat)
    {
        TestFolder::exec(
            folder.session().bloc, u"INSERT INTO Fbloc VALUES ('CONGE', ?)"_s, { mat });
    }
    static QStringList row(const ReportTable& table, size_t r) { return rowTexts(table, r); }
    static QStringList mats(const std::vector<PayslipSheet>& sheets)
    {
        QStringList result;
        for (const PayslipSheet& s : sheets)
            result << s.mat;
        return result;
    }
    TestFolder folder;
};

TEST_F(DocumentsTest, PayslipsOfARangeLeaveBlockedPaysOut)
{
    block(u"0002"_s);
    block(u"0004"_s);
    struct Case {
        PayslipRange range;
        QStringList printed;
    };
    const Case cases[] = {
        { { true, QString(), QString() }, { u"0001"_s, u"0003"_s } },
        { { false, u"0002"_s, u"0004"_s }, { u"0003"_s } },
        // Matricules compare as texts; an inverted or empty range finds nobody.
        { { false, u"0003"_s, u"0001"_s }, {} },
        { { false, QString(), QString() }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(mats(payslipSheets(folder.session(), c.range)), c.printed)
            << c.range.from.toStdString() << ".." << c.range.to.toStdString();
}

TEST_F(DocumentsTest, PayslipLinesShowOneAmountAndTheTotalsAreExact)
{
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"0"_s, u"2000000000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });
    line({ u"0001"_s, u"101"_s, u"123456"_s, u"150"_s, u"1500000000"_s, u""_s, u"0"_s, u"0"_s,
        QString() });
    // Gain and deduction both positive: the deduction alone is shown.
    line({ u"0001"_s, u"115"_s, u""_s, u"50"_s, u"150000"_s, u"0"_s, u"20000"_s, u"0"_s,
        QString() });
    line({ u"0001"_s, u"300"_s, u"3500000000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"315000000"_s,
        QString() });
    line({ u"0002"_s, u"310"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"12345"_s, QString() });

    const std::vector<PayslipSheet> sheets = payslipSheets(folder.session(), {});
    ASSERT_EQ(sheets.size(), 4u);
    const PayslipSheet& first = sheets[0];
    EXPECT_EQ(first.fullName, u"BENALI KARIM"_s);
    ASSERT_EQ(first.lines.size(), 4u);
    const PayslipLineTexts& iep = first.lines[1];
    EXPECT_EQ((QStringList { iep.label, iep.base, iep.rate, iep.gain, iep.deduction }),
        (QStringList { u"INDEMNITE EXPERIENCE PROFESSIONNELLE (IEP)"_s, u"1 234.56"_s, u"1.50"_s,
            u"15 000 000.00"_s, QString() }));
    const PayslipLineTexts& both = first.lines[2];
    EXPECT_EQ((QStringList { both.rate, both.gain, both.deduction }),
        (QStringList { QString(), QString(), u"200.00"_s }));
    // 35 000 000.00 of gains: far past 32 bits of hundredths.
    EXPECT_EQ(first.totalGi, u"35 001 500.00"_s);
    EXPECT_EQ(first.totalGni, u"0.00"_s);
    EXPECT_EQ(first.totalRi, u"200.00"_s);
    EXPECT_EQ(first.totalRni, u"3 150 000.00"_s);
    EXPECT_EQ(first.net, u"31 851 300.00"_s);
    // A negative net keeps its sign (grouped as every amount is); no lines show zeros.
    EXPECT_EQ(sheets[1].net, u"- 123.45"_s);
    EXPECT_TRUE(sheets[2].lines.empty());
    EXPECT_EQ(sheets[2].totalGi, u"0.00"_s);
    EXPECT_EQ(sheets[2].net, u"0.00"_s);
}

TEST_F(DocumentsTest, JournalNeedsBothEndsOfARange)
{
    const std::pair<QStringList, QString> cases[] = {
        { { u"0001"_s, QString() }, u"Sélectionnez le matricule fin ! "_s },
        { { QString(), u"0003"_s }, u"Sélectionnez le matricule début ! "_s },
    };
    for (const auto& [range, message] : cases) {
        folder.dialogs.clear();
        EXPECT_FALSE(buildJournal(folder.session(), range[0], range[1]));
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), message);
    }
}

TEST_F(DocumentsTest, JournalListsAmountsOfAtLeastOneDinarWithTheirComplementAndTheNet)
{
    block(u"0002"_s);
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });
    line({ u"0001"_s, u"120"_s, u""_s, u""_s, u"50"_s, u"0"_s, u"0"_s, u"0"_s, u"NOT SHOWN"_s });
    line({ u"0001"_s, u"125"_s, u""_s, u""_s, u"100"_s, u"0"_s, u"0"_s, u"0"_s, u"DU 01 AU 15"_s });
    line({ u"0001"_s, u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s,
        QString() });
    line({ u"0002"_s, u"100"_s, u"2200"_s, u"0"_s, u"3000000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });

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
    ASSERT_EQ(t.rows.size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(t.rows[r].kind, expected[r].first) << r;
        QStringList texts = expected[r].second;
        while (texts.size() < 7)
            texts << QString();
        EXPECT_EQ(row(t, r), texts) << r;
    }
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
    EXPECT_EQ(headings, (QStringList { u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s }));
}

TEST_F(DocumentsTest, ReportsPayslipShowsTheBasesAmongItsLines)
{
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });
    // Both sides of a line are shown and summed, in 64 bits.
    line({ u"0001"_s, u"115"_s, u""_s, u""_s, u"1500000000"_s, u"1500000000"_s, u"20000"_s, u"0"_s,
        u"DU 01 AU 15"_s });
    line({ u"0001"_s, u"120"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    line({ u"0001"_s, u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s,
        QString() });
    line({ u"0001"_s, u"400"_s, u"4095000"_s, u""_s, u"0"_s, u"0"_s, u"500000"_s, u"0"_s,
        QString() });
    line({ u"0002"_s, u"100"_s, u"2200"_s, u"0"_s, u"3000000"_s, u"0"_s, u"0"_s, u"0"_s,
        QString() });

    const auto payslip = buildReportsPayslip(folder.session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    EXPECT_EQ(payslip->nom, u"BENALI"_s);
    EXPECT_EQ(payslip->prenom, u"KARIM"_s);
    const ReportTable& t = payslip->table;
    QStringList codes;
    for (size_t r = 0; r < t.rows.size(); ++r)
        codes << t.text(r, 0);
    EXPECT_EQ(codes,
        (QStringList { u"100"_s, u"115"_s, QString(), u"199"_s, u"300"_s, u"398"_s, u"400"_s,
            QString(), QString() }));
    EXPECT_EQ(row(t, 1),
        (QStringList { u"115"_s, u"INDEMNITE DE NUISANCE"_s, QString(), QString(),
            u"30 000 000.00"_s, u"200.00"_s }));
    EXPECT_EQ(t.text(2, 1), u"DU 01 AU 15"_s);
    EXPECT_EQ(t.text(3, 4), u"45 000.00"_s);
    EXPECT_EQ(t.text(5, 4), u"40 950.00"_s);
    for (const size_t r : { 3u, 5u })
        for (const ReportCell& cell : t.rows[r].cells)
            EXPECT_EQ(cell.background, rgb(255, 215, 0));
    EXPECT_EQ(row(t, 8),
        (QStringList {
            QString(), QString(), QString(), u"TOTAUX"_s, u"30 045 000.00"_s, u"9 250.00"_s }));
    EXPECT_EQ(payslip->net, u"30 035 750.00 "_s);

    // Without a positive taxable net there is no 398 row, but always the 199 one.
    const auto other = buildReportsPayslip(folder.session(), u"0002"_s);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->table.text(1, 0), u"199"_s);
    EXPECT_EQ(other->table.text(1, 4), QString());
    EXPECT_EQ(other->table.text(2, 0), QString());

    EXPECT_FALSE(buildReportsPayslip(folder.session(), QString()));
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez un matricule ! "_s);
}

} // namespace

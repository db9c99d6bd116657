/*
 * Builds one employee's payslip from lines added directly to the March 2023 folder, then checks
 * the resulting report table cell by cell, its column layout and backgrounds, and the net and
 * social-security base strings. Amounts are stored as integer hundredths: "4500000" shows as "45
 * 000.00" and a rate of "900" as "9.00". Each test reads the built payslip only, so the line order
 * and totals below depend solely on what was inserted.
 */
#include "payroll/payslip.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PayslipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3);
        folder.addEmployee(u"0001"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
    }
    // A payslip line: code, base, rate, Gi, Gni, Ri, Rni, complement.
    void line(const QStringList& values) { folder.addPayslipLine(u"0001"_s, values); }
    static QStringList row(const ReportTable& table, size_t r) { return rowTexts(table, r); }
    TestFolder folder;
};

TEST_F(PayslipTest, LinesShowOnlyPositiveAmountsOfAtLeastOneDinarAndTheTotalsCountEverything)
{
    // Totals: gains 4500000 + 150000 - 50000 + 50 = 4600050 hundredths, shown as 46 000.50;
    // deductions 20000 + 418500 = 438500, shown as 4 385.00; net 41 615.50.
    line({ u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    // Both a gain and a deduction: the deduction wins, the totals count both.
    line({ u"115"_s, u"0"_s, u"-100"_s, u"150000"_s, u"0"_s, u"20000"_s, u"0"_s, QString() });
    // Negative, under one dinar: never shown, counted.
    line({ u"125"_s, u""_s, u"150000"_s, u"-50000"_s, u"0"_s, u"0"_s, u"0"_s, u"DU 01 AU 15"_s });
    // Rubric 205 carries 50 hundredths, half a dinar: its row shows only code and label, yet the
    // 0.50 reaches the gains total.
    line({ u"205"_s, u"50"_s, u"0"_s, u"0"_s, u"50"_s, u"0"_s, u"0"_s, QString() });
    line({ u"300"_s, u"4650000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"418500"_s, QString() });

    const auto payslip = buildPayslip(folder.session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    const ReportTable& t = payslip->table;
    ASSERT_EQ(t.columns.size(), 6u);
    EXPECT_EQ(t.columns[3].title, u"Taux"_s);
    EXPECT_EQ(t.columns[3].width, 70);
    EXPECT_EQ(t.columns[0].align, Align::Centre);
    for (size_t c = 2; c < 6; ++c)
        EXPECT_EQ(t.columns[c].align, Align::Right);

    // Five lines, one complement row under rubric 125, the separator and the totals make 8 rows.
    ASSERT_EQ(t.rows.size(), 8u);
    EXPECT_EQ(row(t, 0),
        (QStringList {
            u"100"_s, u"SALAIRE DE BASE"_s, u"22.00"_s, QString(), u"45 000.00"_s, QString() }));
    EXPECT_EQ(row(t, 1),
        (QStringList {
            u"115"_s, u"INDEMNITE DE NUISANCE"_s, QString(), QString(), QString(), u"200.00"_s }));
    // The rate is not grouped.
    EXPECT_EQ(row(t, 2),
        (QStringList {
            u"125"_s, u"RAPPEL SUR SALAIRE"_s, QString(), u"1500.00"_s, QString(), QString() }));
    // A complement gets its own row with the text in the label column and every other cell empty.
    EXPECT_EQ(row(t, 3),
        (QStringList { QString(), u"DU 01 AU 15"_s, QString(), QString(), QString(), QString() }));
    EXPECT_EQ(row(t, 4),
        (QStringList {
            u"205"_s, u"PRIME DE SCOLARITE"_s, QString(), QString(), QString(), QString() }));
    EXPECT_EQ(row(t, 5),
        (QStringList { u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u"46 500.00"_s, u"9.00"_s,
            QString(), u"4 185.00"_s }));
    // 45000 + 1500 - 500 + 0.50 gains; 200 + 4185 deductions.
    EXPECT_EQ(row(t, 7),
        (QStringList {
            QString(), QString(), QString(), u"TOTAUX"_s, u"46 000.50"_s, u"4 385.00"_s }));
    EXPECT_EQ(payslip->net, u"41 615.50 "_s);
    // Equals the base stored on the 300 line, 4650000 hundredths.
    EXPECT_EQ(payslip->socialSecurityBase, u"46 500.00 "_s);

    // The separator row is grey under the four descriptive columns and black under the two amount
    // columns.
    const ReportRow& separator = t.rows[6];
    for (size_t c = 0; c < 6; ++c) {
        EXPECT_TRUE(separator.cells[c].text.isEmpty());
        EXPECT_EQ(separator.cells[c].background, c < 4 ? rgb(159, 159, 159) : rgb(0, 0, 0)) << c;
    }
    const ReportRow& totals = t.rows[7];
    // The TOTAUX caption cell has no background; only the two sums are shaded.
    EXPECT_FALSE(totals.cells[3].background);
    EXPECT_EQ(totals.cells[4].background, rgb(233, 233, 233));
    EXPECT_EQ(totals.cells[5].background, rgb(233, 233, 233));
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(PayslipTest, DeductionsAboveGainsGiveANegativeNetAndLargeSumsKeepTheirCentimes)
{
    // 100000 in gains less 250000 deducted gives -150000 hundredths, so the net keeps its minus
    // sign.
    line({ u"120"_s, u"0"_s, u"0"_s, u"100000"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    line({ u"310"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"250000"_s, QString() });
    auto payslip = buildPayslip(folder.session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    EXPECT_EQ(payslip->net, u"-1 500.00 "_s);
    // No 300 line is stored, so the social-security base reads zero.
    EXPECT_EQ(payslip->socialSecurityBase, u"0.00 "_s);

    // Beyond 32 bits of centimes.
    TestFolder::exec(folder.session().bul, u"DELETE FROM Fbul"_s);
    // 3000000001 + 3000000000 = 6000000001 hundredths, above 2^32, must come out as 60 000 000.01
    // to the last centime.
    line({ u"100"_s, u"2200"_s, u"0"_s, u"3000000001"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    line({ u"120"_s, u"0"_s, u"0"_s, u"3000000000"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    payslip = buildPayslip(folder.session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    // Two lines and the separator put the totals at row 3, gains in column 4.
    EXPECT_EQ(payslip->table.text(3, 4), u"60 000 000.01"_s);
    EXPECT_EQ(payslip->net, u"60 000 000.01 "_s);
}

TEST_F(PayslipTest, NoLinesGivesEmptyTotalsOrAsksForAMatricule)
{
    const auto empty = buildPayslip(folder.session(), u"0001"_s);
    ASSERT_TRUE(empty);
    // With no lines, only the separator and totals rows remain.
    ASSERT_EQ(empty->table.rows.size(), 2u);
    EXPECT_EQ(empty->table.text(1, 4), u"0.00"_s);
    EXPECT_EQ(empty->table.text(1, 5), u"0.00"_s);
    EXPECT_EQ(empty->net, u"0.00 "_s);
    EXPECT_EQ(empty->socialSecurityBase, u"0.00 "_s);
    EXPECT_TRUE(folder.dialogs.entries().empty());

    // An empty matricule gives no payslip and an error dialog instead of an empty table.
    EXPECT_FALSE(buildPayslip(folder.session(), QString()));
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez un matricule ! "_s);
}

} // namespace

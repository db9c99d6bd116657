#include "payroll/engine.h"
#include "payroll/payslip.h"
#include "payroll/payslip_lines.h"
#include "shell/progress.h"
#include "shell/text.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PayslipLinesTest : public ::testing::Test {
protected:
    void SetUp() override { folder.openPeriod(2023, 3); }
    Session& session() { return folder.session(); }
    // A line: mat, code, base, Gi, Gni, Ri, Rni.
    void line(const QStringList& v)
    {
        TestFolder::exec(session().bul,
            u"INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni,LibRap,incss,incirg) "
            u"VALUES (?,?,?,'0',?,?,?,?,'','N','N')"_s,
            v);
    }
    TestFolder folder;
};

// An empty amount text turns SQLite's own SUM into a real, "181251.0", which the amount helpers
// would read as 1 812 510.00: every sum goes through the helper, which stays an exact integer.
TEST_F(PayslipLinesTest, SumsStayExactIntegersWhenAnAmountIsEmpty)
{
    line({ u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s });
    line({ u"0001"_s, u"300"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"181251"_s });
    line({ u"0001"_s, u"406"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u""_s });
    line({ u"0002"_s, u"100"_s, u"2200"_s, u"-250"_s, u"7"_s, u"0"_s, u"0"_s });

    const QString raw = TestFolder::rows(
        session().bul, u"SELECT SUM(rni) FROM Fbul WHERE mat=?"_s, { u"0001"_s })[0]
                            .value(0);
    ASSERT_EQ(raw, u"181251.0"_s) << "the trap the helper exists for";

    const LineFilter first { u"0001"_s, std::nullopt, std::nullopt };
    const struct {
        LineAmount amount;
        LineFilter filter;
        std::optional<qint64> expected;
    } cases[] = {
        { LineAmount::Rni, first, 181251 },
        { LineAmount::Net, first, 5000000 - 181251 },
        { LineAmount::Deductions, first, 181251 },
        { LineAmount::Base, { u"0001"_s, 300, std::nullopt }, 0 },
        { LineAmount::Gains, {}, 5000000 - 250 + 7 },
        { LineAmount::Gi, { std::nullopt, std::nullopt, 200 }, 5000000 - 250 },
        { LineAmount::Net, { u"0002"_s, std::nullopt, std::nullopt }, -243 },
        { LineAmount::Gi, { u"9999"_s, std::nullopt, std::nullopt }, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SumPayslipLines(session().bul, c.amount, c.filter), c.expected) << int(c.amount);
    EXPECT_EQ(netByEmployee(session().bul).value(u"0001"_s), 5000000 - 181251);
    const QHash<QString, qint64> bases
        = sumByEmployee(session().bul, LineAmount::Base, { std::nullopt, 300, std::nullopt });
    EXPECT_EQ(bases, (QHash<QString, qint64> { { u"0001"_s, 0 } }));
    EXPECT_EQ(sumsByRubric(session().bul)[300].rni, 181251);
}

// The engine writes an empty contribution for an employee without social-security base; his
// payslip totals must still read right.
TEST_F(PayslipLinesTest, PayslipOfAnEmployeeWithAnEmptyContributionAddsUp)
{
    folder.addEmployee(u"0001"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
    // Paid only through a gain outside the social-security base, with a formula-10 mutual.
    TestFolder::exec(
        session().paye, u"INSERT INTO Fpaye VALUES ('0001','133','100','181251','0','')"_s);
    TestFolder::exec(session().paye, u"INSERT INTO Fpaye VALUES ('0001','406','0','150','0','')"_s);
    SilentProgress progress;
    CalculateOneEmployee(session(), u"0001"_s, progress);
    ASSERT_EQ(TestFolder::rows(
                  session().bul, u"SELECT Rni FROM Fbul WHERE mat='0001' AND CodeRub=406"_s)[0]
                  .value(0),
        QString());

    const auto payslip = buildPayslip(session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    const ReportTable& t = payslip->table;
    EXPECT_EQ(t.text(t.rows.size() - 1, 4), u"1 812.51"_s);
    EXPECT_EQ(payslip->net, u"1 812.51 "_s);
}

// Lines written before the amount limit may hold absurd figures: the payslip's sums saturate
// rather than overflow (the sanitizer build stops on an overflow).
TEST_F(PayslipLinesTest, AbsurdStoredAmountsSaturateInThePayslipSums)
{
    const QString top = QString::number(std::numeric_limits<qint64>::max());
    line({ u"0001"_s, u"100"_s, u"0"_s, top, u"0"_s, u"0"_s, u"0"_s });
    line({ u"0001"_s, u"300"_s, u"0"_s, u"0"_s, u"0"_s, u"-"_s + top, u"0"_s });
    const auto payslip = buildPayslip(session(), u"0001"_s);
    ASSERT_TRUE(payslip);
    EXPECT_EQ(payslip->net, displayAmount(std::numeric_limits<qint64>::max()) + u' ');
    const std::vector<PayslipLine> lines = payslipLinesOf(session().bul, u"0001"_s);
    EXPECT_EQ(sumOfLines(lines, LineAmount::Net), std::numeric_limits<qint64>::max());
    EXPECT_EQ(sumOfLines(lines, LineAmount::Deductions), -std::numeric_limits<qint64>::max());
}

} // namespace

/*
 * Checks blocking and unblocking an employee's pay on a March 2023 TestFolder holding two
 * employees, each with one Fbul line for rubric 100. blockEmployeePay writes a reason to Fbloc and
 * deletes that employee's Fbul lines; its outcome tells the caller to append a list row, reload
 * the list, or that nothing was done. blockedReason reads the reason back, blockedList builds the
 * report table, and unblockEmployeePay removes the Fbloc row. Refusals show an error dialog, and
 * the other paths tested here show none.
 */
#include "payroll/blocked_pays.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BlockedPaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3);
        folder.addEmployee(u"0001"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
        folder.addEmployee(u"0002"_s, u"HADDAD"_s, u"SAMIA"_s, u"6000000"_s);
        // One line per employee lets lines() count deletions for each matricule separately.
        for (const QString& mat : { u"0001"_s, u"0002"_s })
            TestFolder::exec(session().bul,
                u"INSERT INTO Fbul (Mat,CodeRub,Gi) VALUES (?,100,'4500000')"_s, { mat });
    }
    Session& session() { return folder.session(); }
    // Fbloc rows come back as reason then matricule, the column order the raw inserts below also
    // use.
    Rows blocked() { return TestFolder::rows(session().bloc, u"SELECT * FROM Fbloc"_s); }
    size_t lines(const QString& mat)
    {
        return TestFolder::rows(session().bul, u"SELECT * FROM Fbul WHERE Mat=?"_s, { mat }).size();
    }
    TestFolder folder;
};

TEST_F(BlockedPaysTest, BlockingAddsOneRowAndDeletesThePayslipLines)
{
    const BlockResult result = blockEmployeePay(session(), u"0001"_s, u"ABSENCE"_s);
    EXPECT_EQ(result.outcome, BlockResult::AppendRow);
    EXPECT_EQ(result.row, (QStringList { u"0001"_s, u"BENALI KARIM"_s, u"ABSENCE"_s }));
    EXPECT_EQ(blocked(), (Rows { { u"ABSENCE"_s, u"0001"_s } }));
    EXPECT_EQ(lines(u"0001"_s), 0u);
    EXPECT_EQ(lines(u"0002"_s), 1u);
    // For a matricule that is not blocked, the result converts to false.
    EXPECT_EQ(blockedReason(session(), u"0001"_s), u"ABSENCE"_s);
    EXPECT_FALSE(blockedReason(session(), u"0002"_s));
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(BlockedPaysTest, BlockingABlockedPayChangesItsReasonAndDeletesItsLinesAgain)
{
    blockEmployeePay(session(), u"0001"_s, u"ABSENCE"_s);
    TestFolder::exec(session().bul, u"INSERT INTO Fbul (Mat,CodeRub) VALUES ('0001',100)"_s);
    // A null reason is accepted and stored as it is; because the row already exists, the outcome
    // is ReloadList instead of AppendRow.
    const BlockResult result = blockEmployeePay(session(), u"0001"_s, QString());
    EXPECT_EQ(result.outcome, BlockResult::ReloadList);
    EXPECT_EQ(blocked(), (Rows { { QString(), u"0001"_s } }));
    EXPECT_EQ(lines(u"0001"_s), 0u);
}

TEST_F(BlockedPaysTest, BlockingNobodyIsRefused)
{
    // 0009 is blocked but is not an employee; together with the empty matricule and "0001 " with a
    // trailing space, all three are refused with the same message.
    TestFolder::exec(session().bloc, u"INSERT INTO Fbloc VALUES ('ANCIEN', '0009')"_s);
    for (const QString& mat : { QString(), u"0009"_s, u"0001 "_s }) {
        folder.dialogs.clear();
        EXPECT_EQ(blockEmployeePay(session(), mat, u"X"_s).outcome, BlockResult::Refused);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), u"Matricule incorrect !"_s);
    }
    // The refusals write nothing: Fbloc keeps only the 0009 row and 0001 keeps its line.
    EXPECT_EQ(blocked().size(), 1u);
    EXPECT_EQ(lines(u"0001"_s), 1u);
}

TEST_F(BlockedPaysTest, ListShowsBlockedPaysOfExistingEmployeesAndUnblockingRemovesThem)
{
    blockEmployeePay(session(), u"0002"_s, u"CONGE SANS SOLDE"_s);
    blockEmployeePay(session(), u"0001"_s, u"ABSENCE"_s);
    // This blocked row belongs to no employee, so the list leaves it out and shows 2 rows.
    TestFolder::exec(session().bloc, u"INSERT INTO Fbloc VALUES ('PARTI', '0009')"_s);

    ReportTable list = blockedList(session());
    ASSERT_EQ(list.columns.size(), 3u);
    EXPECT_EQ(list.columns[1].title, u"   NOM ET PRENOMS "_s);
    EXPECT_EQ(list.columns[2].title, u" M O T I F "_s);
    EXPECT_EQ(list.columns[2].width, 400);
    ASSERT_EQ(list.rows.size(), 2u);
    // Row 0 is 0002, the pay blocked first, so the list is in neither matricule nor name order.
    EXPECT_EQ(list.text(0, 1), u"HADDAD SAMIA"_s);
    EXPECT_EQ(list.text(1, 2), u"ABSENCE"_s);

    unblockEmployeePay(session(), u"0002"_s);
    unblockEmployeePay(session(), u"0002"_s); // not blocked any more: nothing to say
    list = blockedList(session());
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.text(0, 0), u"0001"_s);
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

} // namespace

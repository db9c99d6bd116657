/*
 * Tests the period dialog over a fresh test folder whose reference store the fixture opens before
 * each test. Each test writes a period with datagen, builds the dialog over the session, and
 * checks three things: what it prefills, which choices it refuses while staying visible with the
 * message recorded in the folder's dialogs, and which period it returns once accepted.
 */
#include "shell/period_dialog.h"
#include "shell/store.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PeriodDialogTest : public ::testing::Test {
protected:
    // Asserting here stops the test before any dialog is built when the reference store cannot be
    // opened.
    void SetUp() override { ASSERT_TRUE(folder.session().openReference()); }
    Session& session() { return folder.session(); }
    TestFolder folder;
};

TEST_F(PeriodDialogTest, DialogShowsThePrefillAndStaysOpenOnAFailure)
{
    QString error;
    // The written February 2024 period with 20 days and 160 hours is what the dialog's fields are
    // expected to show below.
    ASSERT_TRUE(datagen::writePeriod(folder.root(), 2024, 2, 20, 160, &error));
    PeriodDialog dialog(session());
    EXPECT_EQ(dialog.windowTitle(), u"Quorix 2021 - Mois de paye..."_s);
    EXPECT_EQ(dialog.monthBox()->currentText(), u"FEVRIER"_s);
    EXPECT_EQ(dialog.yearField()->text(), u"2024"_s);
    EXPECT_EQ(dialog.daysField()->text(), u"20"_s);
    EXPECT_EQ(dialog.hoursField()->text(), u"160"_s);
    EXPECT_EQ(dialog.daysField()->accessibleName(), u"Nbre de jours ouvrables:"_s);

    dialog.show();
    // Thirty-one working days is refused: the click shows the error message and the dialog stays
    // visible instead of being accepted.
    dialog.daysField()->setText(u"31"_s);
    dialog.validateButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(folder.dialogs.lastText(), u"Le nombre de jours ouvrables semble incorrect ! "_s);

    // Twenty-one days passes the same check, so the same click now accepts the dialog and exposes
    // the chosen period.
    dialog.daysField()->setText(u"21"_s);
    dialog.validateButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.period());
    EXPECT_EQ(dialog.period()->monthName, u"FEVRIER"_s);
    EXPECT_EQ(dialog.period()->workingDays, 21);
}

TEST_F(PeriodDialogTest, AMonthThatCannotBeMadeKeepsTheDialogOpenAndIsNotRecorded)
{
    QString error;
    ASSERT_TRUE(datagen::writePeriod(folder.root(), 2026, 12, 22, 173, &error));
    PeriodDialog dialog(session());
    dialog.show();
    // With December 2026 written, choosing November fails. The message names October 2026 and its
    // 2026/M10 folder, the month before the chosen one. Fref keeps its single row and no 2026/M11
    // folder is created.
    dialog.monthBox()->setEditText(u"NOVEMBRE"_s);
    dialog.validateButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.period());
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de transfert"_s);
    EXPECT_TRUE(folder.dialogs.lastText().contains(u"OCTOBRE 2026"_s));
    EXPECT_TRUE(folder.dialogs.lastText().contains(u"2026/M10"_s));
    EXPECT_EQ(queryText(session().fref, u"SELECT count(*) FROM Fref"_s), u"1"_s);
    EXPECT_FALSE(QFileInfo::exists(folder.path(u"2026/M11"_s)));

    // The month already written is accepted after the failure, so a refused choice leaves the
    // dialog usable.
    dialog.monthBox()->setEditText(u"DECEMBRE"_s);
    dialog.validateButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.period());
    EXPECT_EQ(dialog.period()->month, 12);
}

} // namespace

#include "shell/period_dialog.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PeriodDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.session().openReference()); }
    Session& session() { return folder.session(); }
    TestFolder folder;
};

TEST_F(PeriodDialogTest, DialogShowsThePrefillAndStaysOpenOnAFailure)
{
    folder.exec(session().fref,
        u"INSERT INTO Fref (mois,annee,jo,hn,datenum) VALUES ('2','2024','20','160',0)"_s);
    PeriodDialog dialog(session());
    EXPECT_EQ(dialog.windowTitle(), u"Quorix 2021 - Mois de paye..."_s);
    EXPECT_EQ(dialog.monthBox()->currentText(), u"FEVRIER"_s);
    EXPECT_EQ(dialog.yearField()->text(), u"2024"_s);
    EXPECT_EQ(dialog.daysField()->text(), u"20"_s);
    EXPECT_EQ(dialog.hoursField()->text(), u"160"_s);
    EXPECT_EQ(dialog.daysField()->accessibleName(), u"Nbre de jours ouvrables:"_s);

    dialog.show();
    dialog.daysField()->setText(u"31"_s);
    dialog.validateButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(folder.dialogs.lastText(), u"Le nombre de jours ouvrables semble incorrect ! "_s);

    dialog.daysField()->setText(u"21"_s);
    dialog.validateButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.period());
    EXPECT_EQ(dialog.period()->monthName, u"FEVRIER"_s);
    EXPECT_EQ(dialog.period()->workingDays, 21);
}

} // namespace

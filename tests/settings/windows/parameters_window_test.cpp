/*
 * Drives the parameters window through its widgets and checks what it shows and what it writes to
 * the folder's tables and the session. Each control is found by its accessible name, the way an
 * accessibility client would find it. Each fixture test opens period 2023, 3, sets row 2's rate to
 * 7.5 so that its displayed 8.00 differs from the stored text, and then builds the window. The
 * tests click buttons, choose list rows or send keys, then read back the fields, the list, the
 * recorded dialogs and the tables. The last test covers ShowParametersWindow's own event loop.
 */
#include "settings/parameters_window.h"
#include "shell/report_view.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ParametersWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3);
        // This runs before the window exists, so the list the window loads when it is built
        // already shows the rounded 8.00.
        TestFolder::exec(folder.session().fparms, u"UPDATE Fparms SET taux=? WHERE No=?"_s,
            { u"7.5"_s, u"2"_s });
        window = std::make_unique<ParametersWindow>(folder.session());
    }
    // Controls are found the way an accessibility client finds them: by their caption.
    template <typename W> W* control(const QString& caption)
    {
        // The first child whose accessible name equals the caption is returned; a caption with no
        // match records a test failure and yields nullptr.
        for (W* w : window->findChildren<W*>())
            if (w->accessibleName() == caption)
                return w;
        ADD_FAILURE() << "no control " << caption.toStdString();
        return nullptr;
    }
    QLineEdit* field(const QString& caption) { return control<QLineEdit>(caption); }
    void press(const QString& caption) { control<QPushButton>(caption)->click(); }

    TestFolder folder;
    std::unique_ptr<ParametersWindow> window;
};

TEST_F(ParametersWindowTest, OpensWithTheEmployerTheListAndTheFlags)
{
    QTabWidget* tabs = window->tabs();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), u" Paramètres"_s);
    EXPECT_EQ(tabs->tabText(1), u" Fermer"_s);
    EXPECT_EQ(field(u"N° Employeur:"_s)->text(), u"0000000000"_s);
    EXPECT_EQ(field(u"Dénomination:"_s)->text(), u"SARL ABC"_s);
    EXPECT_EQ(field(u"Raison sociale:"_s)->text(), u"SARL ABC"_s);
    EXPECT_EQ(field(u"Adresse:"_s)->text(), u"CHLEF"_s);

    ReportView* list = window->list();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->text(1, 2), u"8.00"_s);
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), u"Taux (%)"_s);
    EXPECT_EQ(list->columnWidth(0), 70);
    // Both boxes are checked because the seeded last row, order 3, has both flags set.
    EXPECT_TRUE(
        control<QCheckBox>(u"Appliquer ces paramètres sur la récap. du mois"_s)->isChecked());
    EXPECT_TRUE(
        control<QCheckBox>(u"Appliquer ces paramètres sur la récap. annuelle"_s)->isChecked());
}

TEST_F(ParametersWindowTest, ChoosingARowAndValidatingKeepsTheStoredRate)
{
    // The row shows 8.00; saving it back to change only the employer must not round 7.5.
    window->list()->chooseRow(1);
    EXPECT_EQ(field(u"N° d'ordre"_s)->text(), u"2"_s);
    EXPECT_EQ(field(u"Paramètre"_s)->text(), u"TAXE DE FORMATION PROFESSIONNELLE"_s);
    // The field receives the stored 7.5, not the 8.00 the list shows.
    EXPECT_EQ(field(u"Taux"_s)->text(), u"7.5"_s);
    field(u"Adresse:"_s)->setText(u"ORAN"_s);
    control<QCheckBox>(u"Appliquer ces paramètres sur la récap. annuelle"_s)->setChecked(false);
    press(u"Valider"_s);

    EXPECT_TRUE(folder.dialogs.entries().empty());
    // Only the annual flag of row 2 changes, and its rate text stays 7.5.
    EXPECT_EQ(TestFolder::rows(folder.session().fparms,
                  u"SELECT taux, ApMois, ApAnnee FROM Fparms WHERE No=2"_s),
        (Rows { { u"7.5"_s, u"1"_s, u"0"_s } }));
    EXPECT_EQ(folder.session().employer.address, u"ORAN"_s);
    // After a save, the order and rate fields are emptied.
    EXPECT_TRUE(field(u"N° d'ordre"_s)->text().isEmpty());
    EXPECT_TRUE(field(u"Taux"_s)->text().isEmpty());
    // Row 3 is still the last one, so its flags set the boxes again.
    EXPECT_TRUE(
        control<QCheckBox>(u"Appliquer ces paramètres sur la récap. annuelle"_s)->isChecked());
}

TEST_F(ParametersWindowTest, ARefusedSaveKeepsTheFormAndTheEmployerInMemory)
{
    // The name changes but the company is emptied, so the save fails on the company check and
    // nothing is written.
    field(u"Dénomination:"_s)->setText(u"AUTRE NOM"_s);
    field(u"Raison sociale:"_s)->clear();
    field(u"N° d'ordre"_s)->setText(u"4"_s);
    press(u"Valider"_s);

    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"Raison sociale incorrecte ! "_s);
    // The session still holds the stored name, and the form keeps its typed order number.
    EXPECT_EQ(folder.session().employer.name, u"SARL ABC"_s);
    EXPECT_EQ(field(u"N° d'ordre"_s)->text(), u"4"_s);
    EXPECT_EQ(window->list()->rowCount(), 3);
}

TEST_F(ParametersWindowTest, DeleteTakesTheTypedOrderNumberWithoutAsking)
{
    field(u"N° d'ordre"_s)->setText(u"1"_s);
    // There is no confirmation dialog: the typed order is deleted at once, the list reloads and
    // the order field is emptied.
    press(u"Supprimer"_s);
    EXPECT_TRUE(folder.dialogs.entries().empty());
    ASSERT_EQ(window->list()->rowCount(), 2);
    EXPECT_EQ(window->list()->text(0, 0), u"2"_s);
    EXPECT_TRUE(field(u"N° d'ordre"_s)->text().isEmpty());
}

TEST_F(ParametersWindowTest, EnterInAFieldSavesAndNeverDeletes)
{
    // The window is shown so that focus and key events reach the fields.
    window->show();
    window->list()->chooseRow(0);
    field(u"Paramètre"_s)->setText(u"CNAS PATRONALE"_s);
    field(u"Taux"_s)->setFocus();
    // Return in a field triggers the save, not the delete, as the renamed row 1 proves.
    QTest::keyClick(field(u"Taux"_s), Qt::Key_Return);
    EXPECT_EQ(
        TestFolder::rows(folder.session().fparms, u"SELECT nomparam FROM Fparms WHERE No=1"_s),
        (Rows { { u"CNAS PATRONALE"_s } }));
}

TEST_F(ParametersWindowTest, TheArrowKeysFillTheFieldsLikeAClick)
{
    window->show();
    ReportView* list = window->list();
    list->chooseRow(0);
    EXPECT_EQ(field(u"Paramètre"_s)->text(), u"CNAS QUOTE-PART PATRONALE"_s);
    // The arrow keys must fill the fields the same way chooseRow does, including the stored rate
    // 7.5.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(field(u"N° d'ordre"_s)->text(), u"2"_s);
    EXPECT_EQ(field(u"Paramètre"_s)->text(), u"TAXE DE FORMATION PROFESSIONNELLE"_s);
    EXPECT_EQ(field(u"Taux"_s)->text(), u"7.5"_s);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(field(u"N° d'ordre"_s)->text(), u"3"_s);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(field(u"N° d'ordre"_s)->text(), u"2"_s);
}

TEST_F(ParametersWindowTest, AChosenNameIsCopiedAsTheListShowsIt)
{
    TestFolder::exec(folder.session().fparms, u"UPDATE Fparms SET nomparam=? WHERE No=3"_s,
        { u"  TAXE D'APPRENTISSAGE  "_s });
    // The name was written directly to the table, so the list shows it only after this refresh.
    window->RefreshParameterList();
    window->list()->chooseRow(2);
    EXPECT_EQ(window->list()->text(2, 1), u"TAXE D'APPRENTISSAGE"_s);
    // The field gets the trimmed text the list shows, not the padded stored one.
    EXPECT_EQ(field(u"Paramètre"_s)->text(), u"TAXE D'APPRENTISSAGE"_s);
}

TEST_F(ParametersWindowTest, TheStatusLineFollowsASavedEmployer)
{
    // The status line starts with the employer's company name, followed by the period.
    EXPECT_TRUE(
        window->statusLine()->text().startsWith(u"SARL ABC — PAYE DU MOIS DE: MARS 2023"_s));
    window->list()->chooseRow(0);
    field(u"Raison sociale:"_s)->setText(u"EURL BETA"_s);
    press(u"Valider"_s);
    EXPECT_TRUE(window->statusLine()->text().startsWith(u"EURL BETA — "_s))
        << window->statusLine()->text().toStdString();
}

TEST(ShowParametersWindow, TheClosingTabEndsItsEventLoop)
{
    TestFolder folder;
    folder.openPeriod(2023, 3);
    // Opened on the parameters tab, the window waits until " Fermer" is selected.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ParametersWindow*>(w))
                window->tabs()->setCurrentIndex(1);
    });
    ShowParametersWindow(folder.session(), 0);
    // This is reached only if the first call returned.
    SUCCEED();
    // Asked for the closing tab itself, it returns at once.
    ShowParametersWindow(folder.session(), 1);
}

} // namespace

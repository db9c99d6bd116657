/*
 * Drives the payroll window's tabs through their exposed widgets on a March 2023 period of 22
 * working days and 190 hours, with two employees added out of matricule order. Tests type keys,
 * click buttons and choose rows, then check field texts, focus, the rows saved in Fpaye and Fbloc,
 * and the dialogs recorded by the test folder. The Enter key needs the window active, so key
 * presses go through a helper that reactivates it first. Dialog answers such as picker choices are
 * scripted ahead through folder.dialogs.chooseNext.
 */
#include "payroll/payroll_window.h"
#include "shell/main_window.h"
#include "shell/report_view.h"
#include "shell/ui_fonts.h"
#include "support/test_support.h"
#include "support/ui_support.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the index of the first row whose first cell equals the text; with no match it records a
// test failure and returns -1.
int rowOf(ReportView* view, const QString& firstCell)
{
    for (int row = 0; row < view->rowCount(); ++row)
        if (view->text(row, 0) == firstCell)
            return row;
    ADD_FAILURE() << "no row " << firstCell.toStdString();
    return -1;
}

class PayrollWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3, 22, 190);
        // Added before 0001, so the combo boxes listing 0001 first shows they sort by matricule
        // rather than by insertion.
        folder.addEmployee(u"0002"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
        folder.addEmployee(u"0001"_s, u"HADDAD"_s, u"SAMIA"_s, u"6000000"_s);
        window = std::make_unique<PayrollWindow>(folder.session());
        window->show();
        window->activateWindow();
        // Key presses below depend on the window being the active one, so setup fails early if it
        // never gets there.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Enter is a shortcut of the window: it must be the active one, a picker may just have
    // closed over it.
    void enter(QWidget* field)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Reads the saved elements straight from Fpaye, ordered by rubric code, so tests check what
    // was stored rather than what the view shows; base, rate and amount come back as the stored
    // hundredths text.
    Rows elements(const QString& mat)
    {
        return TestFolder::rows(folder.session().paye,
            u"SELECT CodeRub, BaseNbre, Taux, Mnt, LibRap FROM Fpaye WHERE "
            u"Mat=? ORDER BY CodeRub"_s,
            { mat });
    }

    TestFolder folder;
    std::unique_ptr<PayrollWindow> window;
};

TEST_F(PayrollWindowTest, SixTabsWithTheirTitlesFontsAndPeriodLines)
{
    EXPECT_EQ(window->windowTitle(), u"Mise à jour et calcul de la paye..."_s);
    const QStringList titles
        = { u" Mise à jour de la paye"_s, u" Calcul paye"_s, u" Bloquer / débloquer une paye"_s,
              u" Transférer la paye du mois précédent sur le mois en cours"_s,
              u" Sauvegarder la paye du mois en cours"_s, u" Fermer"_s };
    QTabWidget* tabs = window->tabs();
    ASSERT_EQ(tabs->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tabs->tabText(i), titles[i]);
    EXPECT_EQ(tabs->tabBar()->font(), uiFont(1));

    const QStringList headings = { u"MISE A JOUR PAYE DU PERSONNEL"_s, u"CALCUL DE LA PAYE"_s,
        u"BLOQUER / DEBLOQUER UNE PAYE"_s,
        u"TRANSFERT DE LA PAYE DU MOIS PRECEDENT SUR LE MOIS EN COURS"_s,
        u"SAUVEGARDER LA PAYE DU MOIS EN COURS"_s };
    // Only the first five tabs are checked; the sixth, Fermer, has no heading or period line.
    for (int i = 0; i < 5; ++i) {
        bool heading = false;
        bool period = false;
        // A flag turns true only when a label with the expected text also carries the expected
        // font, so a wrong font fails like a missing label.
        for (QLabel* label : tabs->widget(i)->findChildren<QLabel*>()) {
            if (label->text() == headings[i])
                heading = label->font() == uiFont(2);
            if (label->text() == u"PAYE DU MOIS DE: MARS 2023"_s)
                period = label->font() == uiFont(5);
        }
        EXPECT_TRUE(heading && period) << i;
    }

    // The matricule boxes hold every employee in order, nothing chosen yet.
    for (QComboBox* box : { window->elements().matricule, window->calculation().matricule,
             window->blocking().matricule }) {
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), u"0001"_s);
        EXPECT_TRUE(box->currentText().isEmpty());
    }
    EXPECT_EQ(window->elements().elements->palette().color(QPalette::Base), QColor(209, 246, 253));
    EXPECT_EQ(
        window->calculation().payslip->palette().color(QPalette::Base), QColor(201, 232, 250));
    EXPECT_EQ(window->calculation().net->palette().color(QPalette::Window), QColor(20, 147, 230));
    EXPECT_EQ(window->calculation().net->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(window->calculation().net->font(), uiFont(4));
    // The calculation bars count to 700 and the transfer and backup bars to 400; later tests
    // expect a finished run to leave them full.
    EXPECT_EQ(window->calculation().employeeBar->maximum(), 700);
    EXPECT_EQ(window->calculation().runBar->maximum(), 700);
    EXPECT_EQ(window->transfer().bar->maximum(), 400);
    EXPECT_EQ(window->backup().bar->maximum(), 400);
}

TEST(OpenPayrollWindow, OpensOnTheRequestedTabThroughTheMainWindowAndClosesOnFermer)
{
    TestFolder folder;
    folder.openPeriod(2023, 3);
    ModuleRegistry registry;
    registry.set(Module::Payroll, OpenPayrollWindow);
    // Tabs 0 to 4 are requested in turn; the close tab is not one of them.
    for (int tab = 0; tab <= 4; ++tab) {
        int shown = -1;
        // The window opens modal, so dispatchModule does not return until it closes; this
        // zero-delay timer runs inside that modal loop, records the tab shown and selects the
        // close tab, which ends the loop.
        QTimer::singleShot(0, [&shown] {
            auto* window = qobject_cast<PayrollWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            shown = window->tabs()->currentIndex();
            window->tabs()->setCurrentIndex(PayrollWindow::CloseTab);
        });
        dispatchModule(folder.session(), registry, Module::Payroll, tab, nullptr);
        EXPECT_EQ(shown, tab);
    }
}

TEST_F(PayrollWindowTest, ElementsTabEntersChangesAndDeletesElements)
{
    const auto& e = window->elements();
    choose(e.matricule, u"0002"_s);
    EXPECT_EQ(e.nom->text(), u"BENALI"_s);
    EXPECT_EQ(e.prenom->text(), u"KARIM"_s);
    EXPECT_EQ(e.elements->rowCount(), 0);

    // Rubric 300 chosen in the list proposes the usual rate; Enter walks to the amount.
    e.rubrics->chooseRow(rowOf(e.rubrics, u"300"_s));
    EXPECT_EQ(e.code->text(), u"300"_s);
    EXPECT_EQ(e.label->text(), u"RETENUE SECURITE SOCIALE"_s);
    EXPECT_EQ(e.rate->text(), u"9"_s);
    enter(e.base);
    EXPECT_EQ(window->focusWidget(), e.rate);
    enter(e.rate);
    EXPECT_EQ(window->focusWidget(), e.amount);
    enter(e.amount);
    // The rate of 9 is stored as "900" and the empty base and amount as "00".
    EXPECT_EQ(elements(u"0002"_s), (Rows { { u"300"_s, u"00"_s, u"900"_s, u"00"_s, QString() } }));
    // A successful save clears the entry fields for the next element.
    EXPECT_TRUE(e.code->text().isEmpty() && e.rate->text().isEmpty());

    // Typed by the operator, the code finds its label and the focus goes to the base; rubric
    // 100 with no base takes the 22 working days.
    e.code->setFocus();
    QTest::keyClicks(e.code, u"100"_s);
    EXPECT_EQ(e.label->text(), u"SALAIRE DE BASE"_s);
    EXPECT_EQ(window->focusWidget(), e.base);
    EXPECT_TRUE(e.rate->text().isEmpty());
    // Rubric 100 saved with no base is stored with base "2200", the period's 22 working days.
    e.save->click();
    // A typed label finds its code.
    e.label->setFocus();
    QTest::keyClicks(e.label, u"RAPPEL SUR SALAIRE"_s);
    EXPECT_EQ(e.code->text(), u"125"_s);
    EXPECT_EQ(window->focusWidget(), e.base);
    // "1 500" is stored as 150000 hundredths.
    e.amount->setText(u"1 500"_s);
    e.complement->setText(u"DU 01/01 AU 31/01"_s);
    e.save->click();
    EXPECT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();
    EXPECT_EQ(elements(u"0002"_s),
        (Rows { { u"100"_s, u"2200"_s, u"00"_s, u"00"_s, QString() },
            { u"125"_s, u"00"_s, u"00"_s, u"150000"_s, u"DU 01/01 AU 31/01"_s },
            { u"300"_s, u"00"_s, u"900"_s, u"00"_s, QString() } }));
    // Three elements plus the complement row under rubric 125.
    ASSERT_EQ(e.elements->rowCount(), 4);
    EXPECT_EQ(e.elements->text(1, 4), u"1 500.00"_s);
    EXPECT_EQ(e.elements->text(2, 1), u"DU 01/01 AU 31/01"_s);

    // A row fills the fields as shown, the complement keeps what it holds: saved again, the
    // element keeps its amount and takes the empty complement.
    e.elements->chooseRow(1);
    EXPECT_EQ(e.code->text(), u"125"_s);
    EXPECT_EQ(e.amount->text(), u"1 500.00"_s);
    EXPECT_TRUE(e.complement->text().isEmpty());
    enter(e.amount);
    // The saved base and rate now read "000" where the first save wrote "00", and the complement
    // text is gone.
    EXPECT_EQ(elements(u"0002"_s).at(1),
        (QStringList { u"125"_s, u"000"_s, u"000"_s, u"150000"_s, QString() }));

    // A refused entry keeps its fields.
    e.rubrics->chooseRow(rowOf(e.rubrics, u"115"_s));
    e.save->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Cette Rubrique nécessite la saisie d'un montant !"_s);
    EXPECT_EQ(e.code->text(), u"115"_s);

    // The complement row gives no code.
    e.complement->setText(u"X"_s);
    e.amount->setText(u"10"_s);
    e.save->click();
    // The row after 115 is its complement row "X", which loads the label but leaves the code
    // empty, so saving it is refused.
    e.elements->chooseRow(rowOf(e.elements, u"115"_s) + 1);
    EXPECT_TRUE(e.code->text().isEmpty());
    EXPECT_EQ(e.label->text(), u"X"_s);
    e.save->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Code Rubrique inconnu !"_s);

    e.elements->chooseRow(rowOf(e.elements, u"300"_s));
    e.remove->click();
    // Stored elements are now 100, 115 and 125; the view still shows four rows because 115 carries
    // its complement row and 125 lost its own at the earlier save.
    EXPECT_EQ(elements(u"0002"_s).size(), 3u);
    EXPECT_EQ(e.elements->rowCount(), 4);
    EXPECT_TRUE(e.code->text().isEmpty() && e.label->text().isEmpty());
}

TEST_F(PayrollWindowTest, FieldsFilledByTheTabNeverSetOffTheOtherLookup)
{
    const auto& e = window->elements();
    e.complement->setFocus();
    e.rubrics->chooseRow(rowOf(e.rubrics, u"300"_s));
    choose(e.matricule, u"0001"_s);
    // Choosing row 0 of an employee with no elements does nothing, and none of these fillings
    // moves the focus.
    e.elements->chooseRow(0); // no row: nothing
    EXPECT_EQ(window->focusWidget(), e.complement);
    EXPECT_EQ(e.code->text(), u"300"_s);
    // An unknown typed code leaves the label as it was.
    e.code->setFocus();
    // "9" matches no rubric, so neither the label nor the focus changes.
    QTest::keyClicks(e.code, u"9"_s);
    EXPECT_EQ(e.label->text(), u"RETENUE SECURITE SOCIALE"_s);
    EXPECT_EQ(window->focusWidget(), e.code);
}

TEST_F(PayrollWindowTest, EnterInNomOpensThePicker)
{
    const auto& e = window->elements();
    // The picker opened by Enter returns 0001, which fills matricule, nom and prénom.
    folder.dialogs.chooseNext(u"0001"_s);
    enter(e.nom);
    EXPECT_EQ(e.matricule->currentText(), u"0001"_s);
    EXPECT_EQ(e.nom->text(), u"HADDAD"_s);
    EXPECT_EQ(e.prenom->text(), u"SAMIA"_s);
    // In the elements tab the focus moves on to the code field after a pick.
    EXPECT_EQ(window->focusWidget(), e.code);
    // Closed without a choice: the fields stay.
    folder.dialogs.chooseNext(QString());
    enter(e.nom);
    EXPECT_EQ(e.matricule->currentText(), u"0001"_s);

    const auto& c = window->calculation();
    window->tabs()->setCurrentIndex(PayrollWindow::CalculationTab);
    folder.dialogs.chooseNext(u"0002"_s);
    enter(c.nom);
    EXPECT_EQ(c.matricule->currentText(), u"0002"_s);
    EXPECT_EQ(c.prenom->text(), u"KARIM"_s);
    // In the calculation tab the focus stays on nom after a pick.
    EXPECT_EQ(window->focusWidget(), c.nom);
}

TEST_F(PayrollWindowTest, CalculationTabShowsTheStoredPayslip)
{
    TestFolder::exec(folder.session().bul,
        u"INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni) VALUES "
        u"('0001',100,'2200','0','6000000','0','0','0'),"
        u"('0001',300,'6000000','900','0','0','0','540000')"_s);
    const auto& c = window->calculation();
    // Without a chosen matricule the stored payslip is not shown and the table stays empty.
    c.show->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez un matricule ! "_s);
    EXPECT_EQ(c.payslip->rowCount(), 0);

    choose(c.matricule, u"0001"_s);
    EXPECT_EQ(c.nom->text(), u"HADDAD"_s);
    // Two stored lines plus the separator and totals rows; choosing the matricule alone shows the
    // payslip.
    ASSERT_EQ(c.payslip->rowCount(), 4);
    EXPECT_EQ(c.payslip->text(1, 5), u"5 400.00"_s);
    EXPECT_EQ(c.payslip->text(3, 4), u"60 000.00"_s);
    EXPECT_EQ(c.socialSecurityBase->text(), u"60 000.00 "_s);
    // 60 000.00 in gains less 540000 hundredths (5 400.00) deducted gives 54 600.00.
    EXPECT_EQ(c.net->text(), u"54 600.00 "_s);
    EXPECT_EQ(c.payslip->model()->headerData(3, Qt::Horizontal).toString(), u"Taux"_s);
    EXPECT_EQ(c.payslip->columnWidth(3), 70);
}

TEST_F(PayrollWindowTest, BlockingTabBlocksChangesAndUnblocks)
{
    // A block row holds the reason first, then the matricule.
    TestFolder::exec(folder.session().bloc, u"INSERT INTO Fbloc VALUES ('ANCIEN', '0002')"_s);
    const auto& b = window->blocking();
    choose(b.matricule, u"0002"_s);
    EXPECT_EQ(b.name->text(), u"BENALI KARIM"_s);
    EXPECT_EQ(b.reason->text(), u"ANCIEN"_s);

    // A new block appends its row to the list as it stands, here never filled.
    choose(b.matricule, u"0001"_s);
    EXPECT_TRUE(b.reason->text().isEmpty());
    b.reason->setText(u"ABSENCE"_s);
    b.block->click();
    ASSERT_EQ(b.blocked->rowCount(), 1);
    EXPECT_EQ(b.blocked->text(0, 1), u"HADDAD SAMIA"_s);

    // A changed reason reloads the whole list.
    b.reason->setText(u"ABSENCE PROLONGEE"_s);
    // Blocking again with a new reason reloads the list from the store, which now shows both 0001
    // and 0002.
    b.block->click();
    ASSERT_EQ(b.blocked->rowCount(), 2);
    b.blocked->chooseRow(rowOf(b.blocked, u"0001"_s));
    EXPECT_EQ(b.reason->text(), u"ABSENCE PROLONGEE"_s);

    // Unblocking clears all three fields and leaves only 0002 listed.
    b.unblock->click();
    EXPECT_TRUE(b.matricule->currentText().isEmpty() && b.name->text().isEmpty()
        && b.reason->text().isEmpty());
    ASSERT_EQ(b.blocked->rowCount(), 1);
    EXPECT_EQ(b.blocked->text(0, 0), u"0002"_s);

    // Nobody to block.
    b.block->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Matricule incorrect !"_s);
}

TEST_F(PayrollWindowTest, TransferAndBackupTabsShowTheirProgress)
{
    QString error;
    // A February period is written so the transfer has a previous month to copy from.
    ASSERT_TRUE(datagen::writePeriod(folder.root(), 2023, 2, 20, 173, &error));
    window->transfer().start->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Transfert terminé!"_s);
    EXPECT_EQ(window->transfer().bar->value(), 400);
    EXPECT_EQ(window->transfer().file->text(), u"recap.db"_s);
    // The February folder had no employee: the boxes follow the stores.
    EXPECT_EQ(window->elements().matricule->count(), 0);

    window->backup().start->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Sauvegarde terminée !"_s);
    EXPECT_EQ(window->backup().bar->value(), 400);
    EXPECT_EQ(window->backup().frame->title(), u"Sauvegarde terminée"_s);
}

TEST_F(PayrollWindowTest, CalculerShowsThePayslipJustCalculated)
{
    // Only the stored elements exist; the calculation derives the lines: base salary 6 000 000
    // hundredths and 9 % of it, 5 400.00, for social security.
    TestFolder::exec(folder.session().paye,
        u"INSERT INTO Fpaye VALUES ('0001','100','2200','0','0',''),"
        u"('0001','300','0','900','0','')"_s);
    const auto& c = window->calculation();
    window->tabs()->setCurrentIndex(PayrollWindow::CalculationTab);
    choose(c.matricule, u"0001"_s);
    // Choosing the matricule shows the stored payslip, still empty before any calculation.
    EXPECT_EQ(c.net->text(), u"0.00 "_s); // nothing calculated yet

    c.calculate->click();
    EXPECT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();
    EXPECT_EQ(c.status->title(), u"Calcul paye terminée..."_s);
    ASSERT_EQ(c.payslip->rowCount(), 4);
    EXPECT_EQ(c.payslip->text(0, 0), u"100"_s);
    EXPECT_EQ(c.payslip->text(1, 5), u"5 400.00"_s);
    EXPECT_EQ(c.net->text(), u"54 600.00 "_s);
}

TEST_F(PayrollWindowTest, ARefusedCalculationSaysWhyAndClearsThePreviousCaption)
{
    TestFolder::exec(
        folder.session().paye, u"INSERT INTO Fpaye VALUES ('0001','100','2200','0','0','')"_s);
    const auto& c = window->calculation();
    choose(c.matricule, u"0001"_s);
    c.calculate->click();
    ASSERT_EQ(c.status->title(), u"Calcul paye terminée..."_s);

    // A matricule typed that the personnel does not hold.
    c.matricule->setEditText(u"0099"_s);
    c.calculate->click();
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Matricule incorrect"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Le matricule 0099 n'existe pas dans la table du personnel ! "_s);
    // A refused calculation clears the caption left by the previous successful one.
    EXPECT_TRUE(c.status->title().isEmpty());

    // A blocked pay.
    choose(c.matricule, u"0001"_s);
    // Recalculating first restores the finished caption, so the blocked case below shows it being
    // cleared again.
    c.calculate->click();
    TestFolder::exec(folder.session().bloc, u"INSERT INTO Fbloc VALUES ('CONGE', '0001')"_s);
    c.calculate->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"La paye de ce salarié est bloquée ! "_s);
    EXPECT_TRUE(c.status->title().isEmpty());
}

TEST_F(PayrollWindowTest, ThePickerListsTheChosenEmployeesElements)
{
    TestFolder::exec(folder.session().paye,
        u"INSERT INTO Fpaye VALUES ('0001','100','2200','0','0',''),"
        u"('0002','105','0','1000','0',''), ('0002','300','0','900','0','')"_s);
    const auto& e = window->elements();
    // 0002 holds two elements; the picker must replace them with 0001's single one.
    choose(e.matricule, u"0002"_s);
    ASSERT_EQ(e.elements->rowCount(), 2);

    folder.dialogs.chooseNext(u"0001"_s);
    enter(e.nom);
    ASSERT_EQ(e.elements->rowCount(), 1);
    EXPECT_EQ(e.elements->text(0, 0), u"100"_s);
    // A row chosen now acts on the chosen employee.
    e.elements->chooseRow(0);
    // Removal acts on the employee chosen through the picker, leaving 0002's two elements stored.
    e.remove->click();
    EXPECT_TRUE(elements(u"0001"_s).empty());
    EXPECT_EQ(elements(u"0002"_s).size(), 2u);
}

TEST_F(PayrollWindowTest, SectionCodesAndTheNetPayAreNoPayElements)
{
    const auto& e = window->elements();
    choose(e.matricule, u"0002"_s);
    // The section heading code 199 and the net-pay code 500 are refused as pay elements, each with
    // an error dialog.
    for (const auto& [code, label] : { std::pair { u"199"_s, u"SECTION: GAINS IMPOSABLES"_s },
             std::pair { u"500"_s, u"NET A PAYER"_s } }) {
        e.code->setText(code);
        e.label->setText(label);
        e.amount->setText(u"1000"_s);
        e.save->click();
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de saisie"_s);
        EXPECT_TRUE(folder.dialogs.lastText().startsWith(u"Code rubrique non autorisé !"_s))
            << folder.dialogs.lastText().toStdString();
        EXPECT_EQ(e.code->text(), code); // the fields stay for a correction
    }
    // Neither refused code reaches Fpaye.
    EXPECT_TRUE(elements(u"0002"_s).empty());
}

TEST_F(PayrollWindowTest, ALabelTypedInLowerCaseFindsItsCode)
{
    const auto& e = window->elements();
    e.label->setFocus();
    // The typed label is turned to upper case before the lookup, which then finds rubric 105 and
    // moves the focus to the base.
    QTest::keyClicks(e.label, u"prime de rendement"_s);
    EXPECT_EQ(e.label->text(), u"PRIME DE RENDEMENT"_s);
    EXPECT_EQ(e.code->text(), u"105"_s);
    EXPECT_EQ(window->focusWidget(), e.base);
}

TEST_F(PayrollWindowTest, TheStatusLineNamesTheCompanyAndThePeriod)
{
    EXPECT_EQ(window->statusLine()->text(),
        u"SARL ABC — PAYE DU MOIS DE: MARS 2023 — Nbre de jours ouvrables: 22 — Nbre "
        u"d'heures: 190"_s);
    EXPECT_TRUE(window->statusLine()->isVisible());
    // The status line sits outside the tab area, so it stays visible whichever tab is shown.
    EXPECT_FALSE(window->statusLine()->geometry().intersects(window->tabs()->geometry()));
}

} // namespace

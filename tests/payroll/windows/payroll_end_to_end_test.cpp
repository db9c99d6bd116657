#include "payroll/payroll_window.h"
#include "shell/report_view.h"
#include "support/test_support.h"
#include "tables/personnel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A month's pay as an operator makes it: the employee saved by the personnel form's
// operation, his elements typed in the elements tab, "Calculer", then "Afficher".
class PayrollEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3, 22, 190);
        EmployeeEntry employee;
        employee.mat = u"0100"_s;
        employee.nom = u"MEZIANE"_s;
        employee.prenom = u"YACINE"_s;
        employee.salary = u"45 000"_s;
        ASSERT_TRUE(storeEmployee(folder.session(), employee))
            << folder.dialogs.lastText().toStdString();
        window = std::make_unique<PayrollWindow>(folder.session());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void enter(QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }
    void chooseRubric(const QString& code)
    {
        ReportView* rubrics = window->elements().rubrics;
        for (int row = 0; row < rubrics->rowCount(); ++row)
            if (rubrics->text(row, 0) == code)
                return rubrics->chooseRow(row);
        ADD_FAILURE() << "no rubric " << code.toStdString();
    }
    QStringList payslipRow(int row)
    {
        QStringList texts;
        for (int column = 0; column < 6; ++column)
            texts << window->calculation().payslip->text(row, column);
        return texts;
    }

    TestFolder folder;
    std::unique_ptr<PayrollWindow> window;
};

TEST_F(PayrollEndToEndTest, ElementsTypedInTheWindowGiveTheNetComputedByHand)
{
    const auto& e = window->elements();
    const int index = e.matricule->findText(u"0100"_s);
    e.matricule->setCurrentIndex(index);
    emit e.matricule->activated(index);
    ASSERT_EQ(e.nom->text(), u"MEZIANE"_s);

    // Base salary: the typed code finds the rubric, Enter walks through the empty base and
    // rate and saves from the amount; the base becomes the 22 working days.
    type(e.code, u"100"_s);
    enter(e.base);
    enter(e.rate);
    enter(e.amount);
    // Allowances: a fixed responsibility bonus and a transport allowance of 22 days.
    chooseRubric(u"120"_s);
    type(e.amount, u"5 000"_s);
    enter(e.amount);
    type(e.code, u"136"_s);
    type(e.base, u"22"_s);
    enter(e.base);
    type(e.rate, u"150"_s);
    enter(e.rate);
    enter(e.amount);
    // Social security at the 9 % the list proposes, and the income tax.
    chooseRubric(u"300"_s);
    e.save->click();
    type(e.code, u"400"_s);
    e.save->click();
    ASSERT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();
    ASSERT_EQ(e.elements->rowCount(), 5);

    window->tabs()->setCurrentIndex(PayrollWindow::CalculationTab);
    const auto& c = window->calculation();
    type(c.matricule->lineEdit(), u"0100"_s);
    c.calculate->click();
    EXPECT_EQ(c.employeeBar->value(), 700);
    EXPECT_EQ(c.status->title(), u"Calcul paye terminée..."_s);
    c.show->click();
    ASSERT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();

    // By hand, in dinars:
    //   gains            45 000 + 5 000 + 22 x 150 = 53 300
    //   social security  base 45 000 + 5 000 = 50 000 (transport stays out), 9 % = 4 500
    //   IRG              base 50 000 - 4 500 + 3 300 = 48 800;
    //                    23 % of 20 000 + 27 % of 8 800 = 6 976, less the 1 500 abatement
    //                    ceiling = 5 476
    //   net              53 300 - 4 500 - 5 476 = 43 324
    ASSERT_EQ(c.payslip->rowCount(), 7);
    EXPECT_EQ(payslipRow(0),
        (QStringList {
            u"100"_s, u"SALAIRE DE BASE"_s, u"22.00"_s, QString(), u"45 000.00"_s, QString() }));
    EXPECT_EQ(payslipRow(1),
        (QStringList { u"120"_s, u"PRIME DE RESPONSABILITE"_s, QString(), QString(), u"5 000.00"_s,
            QString() }));
    EXPECT_EQ(payslipRow(2),
        (QStringList { u"136"_s, u"INDEMNITE DE TRANSPORT"_s, u"22.00"_s, u"150.00"_s,
            u"3 300.00"_s, QString() }));
    EXPECT_EQ(payslipRow(3),
        (QStringList { u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u"50 000.00"_s, u"9.00"_s,
            QString(), u"4 500.00"_s }));
    EXPECT_EQ(payslipRow(4),
        (QStringList {
            u"400"_s, u"RETENUE IRG"_s, u"48 800.00"_s, QString(), QString(), u"5 476.00"_s }));
    EXPECT_EQ(payslipRow(6),
        (QStringList {
            QString(), QString(), QString(), u"TOTAUX"_s, u"53 300.00"_s, u"9 976.00"_s }));
    EXPECT_EQ(c.socialSecurityBase->text(), u"50 000.00 "_s);
    EXPECT_EQ(c.net->text(), u"43 324.00 "_s);

    // The whole month gives the same lines.
    c.calculateAll->click();
    EXPECT_EQ(c.runBar->value(), 700);
    EXPECT_EQ(c.runStatus->text(), u"Calcul paye terminée..."_s);
    c.show->click();
    EXPECT_EQ(c.net->text(), u"43 324.00 "_s);

    // Blocked, the pay loses its lines and is refused by "Calculer".
    window->tabs()->setCurrentIndex(PayrollWindow::BlockingTab);
    const auto& b = window->blocking();
    type(b.matricule->lineEdit(), u"0100"_s);
    b.reason->setText(u"DEPART EN CONGE"_s);
    b.block->click();
    window->tabs()->setCurrentIndex(PayrollWindow::CalculationTab);
    c.show->click();
    EXPECT_EQ(c.payslip->rowCount(), 2);
    EXPECT_EQ(c.net->text(), u"0.00 "_s);
    c.calculate->click();
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Paye bloquée"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"La paye de ce salarié est bloquée ! "_s);
}

} // namespace

/*
 * Tests saving, listing and deleting pay elements, and the lists offered for entry, over March
 * 2023 with employees 0001 and 0002. SetUp adds rubrics 150–153 so that formulas 05, 09 and 11 and
 * a second 04 rubric can be tried. Each save test builds a PayElementEntry for 0002 and calls
 * SavePayElement. It then checks the SaveOutcome, the single "Erreur de saisie" dialog on refusal
 * and the Fpaye rows, where numbers are stored as hundredths. Together the cases fix the order of
 * the checks, from the matricule through the number fields to what each formula requires.
 */
#include "payroll/pay_elements.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PayElementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 22 passed here reappears as the base that a base-salary element takes when no days
        // are typed.
        folder.openPeriod(2023, 3, 22, 190);
        folder.addEmployee(u"0002"_s, u"BENALI"_s, u"KARIM"_s, u"4500000"_s);
        folder.addEmployee(u"0001"_s, u"HADDAD"_s, u"SAMIA"_s, u"6000000"_s);
        // The delivered rubrics lack formulas 05, 09 and 11; 100 is the only 04 one.
        for (const auto& [code, formula] : { std::pair { u"150"_s, u"05"_s }, { u"151"_s, u"09"_s },
                 { u"152"_s, u"11"_s }, { u"153"_s, u"04"_s } })
            folder.exec(session().frub,
                u"INSERT INTO Frub VALUES (?,?,'A',?,'O','0','O','O','0')"_s,
                { code, u"RUBRIQUE "_s + code, formula });
    }
    Session& session() { return folder.session(); }

    // Fields in order: matricule, code, label, base, rate, amount, complement; the label is always
    // non-empty here so the label check passes.
    PayElementEntry entry(const QString& code, const QString& base, const QString& rate,
        const QString& amount, const QString& complement = QString())
    {
        return { u"0002"_s, code, u"LIBELLE"_s, base, rate, amount, complement };
    }
    // SELECT * returns Mat, CodeRub, base, rate, amount and complement, sorted by code, which the
    // later tests index by position.
    Rows elements(const QString& mat = u"0002"_s)
    {
        return TestFolder::rows(
            session().paye, u"SELECT * FROM Fpaye WHERE Mat=? ORDER BY CodeRub"_s, { mat });
    }

    TestFolder folder;
};

// Plain char16_t pointers let the cases live in a constant array; they are turned into QStrings
// inside the loop.
struct RequiredCase {
    const char16_t* code;
    const char16_t* base;
    const char16_t* rate;
    const char16_t* amount;
    const char16_t* message; // empty: stored
};

TEST_F(PayElementsTest, EachFormulaRefusesTheNumberItLacks)
{
    // Rules the cases pin down: for 01 an amount of 0.50 or -100 is refused while "1 500" passes,
    // a space being read as a group separator. For 02 the count is checked before the daily
    // amount. For 06–08 hours of 0, empty or -8 are refused. For 10 "0,9" is refused while "9"
    // passes. Formula 00 needs nothing.
    const RequiredCase cases[] = {
        // 01: the amount
        { u"115", u"", u"", u"", u"Cette Rubrique nécessite la saisie d'un montant !" },
        { u"115", u"", u"", u"0.50", u"Cette Rubrique nécessite la saisie d'un montant !" },
        { u"115", u"", u"", u"-100", u"Cette Rubrique nécessite la saisie d'un montant !" },
        { u"115", u"", u"", u"1 500", u"" },
        // 02: a count, then the daily amount
        { u"133", u"", u"400", u"", u"Cette Rubrique nécessite la saisie d'un nombre !" },
        { u"133", u"5", u"", u"",
            u"Cette Rubrique nécessite la saisie du montant jounalier (colonne taux) !" },
        { u"133", u"5", u"400", u"", u"" },
        // 03: a percentage; the amount is not checked, a negative one passes
        { u"101", u"", u"", u"",
            u"Cette Rubrique nécessite la saisie d'un taux (% sur salaire de base) !" },
        { u"101", u"", u"10", u"-5", u"" },
        // 04: a count
        { u"153", u"", u"", u"1000", u"Cette Rubrique nécessite la saisie d'un nombre !" },
        { u"153", u"1", u"", u"", u"" },
        // 05: a count, then the monthly amount
        { u"150", u"", u"", u"9000", u"Cette Rubrique nécessite la saisie d'un nombre !" },
        { u"150", u"22", u"", u"",
            u"Cette Rubrique nécessite la saisie d'un montant (mnt mensuel fixe) !" },
        { u"150", u"22", u"", u"9000", u"" },
        // 06, 07, 08: hours
        { u"110", u"0", u"", u"",
            u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
        { u"111", u"", u"", u"",
            u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
        { u"112", u"-8", u"", u"",
            u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
        { u"112", u"8", u"", u"", u"" },
        // 09: hours, then a percentage
        { u"151", u"", u"125", u"",
            u"Cette Rubrique nécessite la saisie du nombre d'heures (colonne base)!" },
        { u"151", u"8", u"", u"", u"Cette Rubrique nécessite la saisie d'un taux (%)!" },
        { u"151", u"8", u"125", u"", u"" },
        // 10: a percentage
        { u"300", u"", u"0,9", u"", u"Cette Rubrique nécessite la saisie d'un taux (%)!" },
        { u"300", u"", u"9", u"", u"" },
        // 11: hours
        { u"152", u"", u"", u"",
            u"Cette Rubrique nécessite la saisie d'un nombre d'heures (colonne base)!" },
        // 00: nothing
        { u"400", u"", u"", u"", u"" },
    };
    // Each case starts from an empty Fpaye and cleared dialogs, so its row count and dialog belong
    // to it alone; the trace labels any failure with the inputs.
    for (const RequiredCase& c : cases) {
        const QString label = QString::fromUtf16(c.code) + u" base="_s + QString::fromUtf16(c.base)
            + u" taux="_s + QString::fromUtf16(c.rate) + u" mnt="_s + QString::fromUtf16(c.amount);
        SCOPED_TRACE(label.toStdString());
        TestFolder::exec(session().paye, u"DELETE FROM Fpaye"_s);
        folder.dialogs.clear();
        PayElementEntry e = entry(QString::fromUtf16(c.code), QString::fromUtf16(c.base),
            QString::fromUtf16(c.rate), QString::fromUtf16(c.amount));
        const QString message = QString::fromUtf16(c.message);
        const SaveOutcome outcome = SavePayElement(session(), e);
        // Stored means no dialog and exactly one row; refused means the expected text under
        // "Erreur de saisie" and no row at all.
        if (message.isEmpty()) {
            EXPECT_EQ(outcome, SaveOutcome::Stored);
            EXPECT_TRUE(folder.dialogs.entries().empty())
                << folder.dialogs.lastText().toStdString();
            EXPECT_EQ(elements().size(), 1u);
        } else {
            EXPECT_EQ(outcome, SaveOutcome::Refused);
            EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de saisie"_s);
            EXPECT_EQ(folder.dialogs.lastText(), message);
            EXPECT_TRUE(elements().empty());
        }
    }
}

TEST_F(PayElementsTest, ChecksStopAtTheFirstFailureInOrder)
{
    struct Case {
        PayElementEntry entry;
        QString message;
    };
    // Read in order, the cases give the sequence of checks: an empty matricule first, then an
    // empty label ("Rubrique incorrecte"), then an unknown matricule such as 9999, then an unknown
    // code. Next come the number fields ("12a", "1.2.3", and sixteen digits, over the 15 allowed),
    // and finally the formula requirement.
    const Case cases[] = {
        { { QString(), u"999"_s, QString(), u"x"_s, u"x"_s, u"x"_s, {} },
            u"Matricule incorrect !"_s },
        { { u"0002"_s, u"999"_s, QString(), u"x"_s, u"x"_s, u"x"_s, {} },
            u"Rubrique incorrecte !"_s },
        { { u"9999"_s, u"999"_s, u"X"_s, u"x"_s, u"x"_s, u"x"_s, {} }, u"Matricule incorrect !"_s },
        { { u"0002"_s, u"999"_s, u"X"_s, u"x"_s, u"x"_s, u"x"_s, {} },
            u"Code Rubrique inconnu !"_s },
        // Number fields are checked before the formula's requirements.
        { { u"0002"_s, u"115"_s, u"X"_s, u"12a"_s, {}, u"100"_s, {} },
            u"Le champ « Base/Nbre » doit contenir un nombre (exemple : 1500.50) !"_s },
        { { u"0002"_s, u"115"_s, u"X"_s, {}, u"1.2.3"_s, u"100"_s, {} },
            u"Le champ « Taux » doit contenir un nombre (exemple : 1500.50) !"_s },
        { { u"0002"_s, u"115"_s, u"X"_s, {}, {}, u"1234567890123456"_s, {} },
            u"Le champ « Montant » dépasse 15 chiffres avant la virgule !"_s },
        { { u"0002"_s, u"115"_s, u"X"_s, {}, {}, {}, {} },
            u"Cette Rubrique nécessite la saisie d'un montant !"_s },
    };
    for (const Case& c : cases) {
        folder.dialogs.clear();
        PayElementEntry e = c.entry;
        EXPECT_EQ(SavePayElement(session(), e), SaveOutcome::Refused);
        // ASSERT of a single dialog: checking stops at the first failure instead of reporting
        // every fault.
        ASSERT_EQ(folder.dialogs.entries().size(), 1u);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de saisie"_s);
        EXPECT_EQ(folder.dialogs.lastText(), c.message);
    }
    EXPECT_TRUE(TestFolder::rows(session().paye, u"SELECT * FROM Fpaye"_s).empty());
}

TEST_F(PayElementsTest, NumbersAreStoredInHundredthsAndASecondSaveReplacesTheElement)
{
    // Worked values: "1 500" → 150000, "1500,5" → 150050 with the comma as a decimal point, and "2
    // 000.256" → 200025, so the third decimal is dropped, not rounded.
    PayElementEntry first = entry(u"115"_s, u"1 500"_s, u"1500,5"_s, u"2 000.256"_s, u"DU 01"_s);
    ASSERT_EQ(SavePayElement(session(), first), SaveOutcome::Stored);
    EXPECT_EQ(elements(),
        (Rows { { u"0002"_s, u"115"_s, u"150000"_s, u"150050"_s, u"200025"_s, u"DU 01"_s } }));

    // The code is read as an integer; a quote in the complement is kept as typed.
    PayElementEntry second = entry(u"115 "_s, QString(), QString(), u"75"_s, u"DU \"01\""_s);
    ASSERT_EQ(SavePayElement(session(), second), SaveOutcome::Stored);
    EXPECT_EQ(elements(),
        (Rows { { u"0002"_s, u"115"_s, u"00"_s, u"00"_s, u"7500"_s, u"DU \"01\""_s } }));
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(PayElementsTest, BaseSalaryWithoutDaysTakesTheMonthsWorkingDays)
{
    // An empty base, 0 and 0,75 are all treated as missing. The entry passed by reference is
    // rewritten to 22, giving 2200 hundredths, while 21,5 is kept as 2150.
    for (const QString& base : { QString(), u"0"_s, u"0,75"_s }) {
        PayElementEntry e = entry(u"100"_s, base, QString(), QString());
        ASSERT_EQ(SavePayElement(session(), e), SaveOutcome::Stored) << base.toStdString();
        EXPECT_EQ(e.base, u"22"_s);
        EXPECT_EQ(elements().at(0).value(2), u"2200"_s);
    }
    PayElementEntry partial = entry(u"100"_s, u"21,5"_s, QString(), QString());
    ASSERT_EQ(SavePayElement(session(), partial), SaveOutcome::Stored);
    EXPECT_EQ(elements().at(0).value(2), u"2150"_s);
}

TEST_F(PayElementsTest, ListShowsGroupedNumbersAndComplementRowsAndSavesBackTheSameValues)
{
    PayElementEntry salary = entry(u"100"_s, QString(), QString(), QString());
    PayElementEntry recall
        = entry(u"125"_s, QString(), QString(), u"123456.7"_s, u"DU 01/01 AU 31/01"_s);
    PayElementEntry ghost = entry(u"120"_s, QString(), QString(), u"10"_s);
    ASSERT_EQ(SavePayElement(session(), salary), SaveOutcome::Stored);
    ASSERT_EQ(SavePayElement(session(), recall), SaveOutcome::Stored);
    ASSERT_EQ(SavePayElement(session(), ghost), SaveOutcome::Stored);
    // Rubric 120 is deleted after its element was saved, so the listing must cope with an element
    // whose rubric is gone.
    TestFolder::exec(session().frub, u"DELETE FROM Frub WHERE CodeRub=120"_s);

    const ReportTable table = ListPayElements(session(), u"0002"_s);
    ASSERT_EQ(table.columns.size(), 5u);
    EXPECT_EQ(table.columns[1].title, u"          R U B R I Q U E "_s);
    EXPECT_EQ(table.columns[0].align, Align::Centre);
    EXPECT_EQ(table.columns[4].align, Align::Right);
    ASSERT_EQ(table.rows.size(), 4u);
    // Rows follow the code order, numbers show two decimals with a space between thousands, a
    // missing rubric shows "rubrique inconnue code=N", and a complement takes its own row holding
    // only the label column.
    const QStringList expected[] = {
        { u"100"_s, u"SALAIRE DE BASE"_s, u"22.00"_s, u"0.00"_s, u"0.00"_s },
        { u"120"_s, u"rubrique inconnue code=120"_s, u"0.00"_s, u"0.00"_s, u"10.00"_s },
        { u"125"_s, u"RAPPEL SUR SALAIRE"_s, u"0.00"_s, u"0.00"_s, u"123 456.70"_s },
        { QString(), u"DU 01/01 AU 31/01"_s, QString(), QString(), QString() },
    };
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 5; ++c)
            EXPECT_EQ(table.text(r, c), expected[r].value(qsizetype(c))) << r << "," << c;

    // A listed row saved again stores the same hundredths.
    PayElementEntry again = { u"0002"_s, table.text(2, 0), table.text(2, 1), table.text(2, 2),
        table.text(2, 3), table.text(2, 4), QString() };
    ASSERT_EQ(SavePayElement(session(), again), SaveOutcome::Stored);
    EXPECT_EQ(elements().at(2).value(4), u"12345670"_s);

    // The complement row gives no code: saving it names the unknown rubric.
    PayElementEntry complement = { u"0002"_s, table.text(3, 0), table.text(3, 1), QString(),
        QString(), QString(), QString() };
    EXPECT_EQ(SavePayElement(session(), complement), SaveOutcome::Refused);
    EXPECT_EQ(folder.dialogs.lastText(), u"Code Rubrique inconnu !"_s);
}

TEST_F(PayElementsTest, DeleteRemovesOnlyTheNamedElement)
{
    for (const QString& mat : { u"0001"_s, u"0002"_s }) {
        PayElementEntry e = entry(u"115"_s, QString(), QString(), u"100"_s);
        e.mat = mat;
        ASSERT_EQ(SavePayElement(session(), e), SaveOutcome::Stored);
    }
    // Deleting an element that does not exist raises no dialog and changes nothing.
    DeletePayElement(session(), u"0002"_s, u"300"_s); // none: nothing happens
    DeletePayElement(session(), u"0002"_s, u"115"_s);
    EXPECT_TRUE(elements().empty());
    EXPECT_EQ(elements(u"0001"_s).size(), 1u);
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(PayElementsTest, ChoicesOfferEmployeesInOrderAndEnterableRubricsOnly)
{
    const PayrollChoices choices = payrollChoices(session());
    // Matricules come sorted, though 0002 was added first.
    EXPECT_EQ(choices.matricules, (QStringList { u"0001"_s, u"0002"_s }));
    QStringList codes;
    for (size_t r = 0; r < choices.rubrics.rows.size(); ++r)
        codes << choices.rubrics.text(r, 0);
    // Codes ending in 99 and the code 500 are left out of the rubric choices.
    for (const QString& hidden : { u"199"_s, u"299"_s, u"399"_s, u"499"_s, u"500"_s })
        EXPECT_FALSE(codes.contains(hidden)) << hidden.toStdString();
    EXPECT_EQ(codes.first(), u"100"_s);
    EXPECT_TRUE(codes.contains(u"300"_s));
    EXPECT_EQ(codes.last(), u"484"_s);
    EXPECT_EQ(choices.rubrics.text(0, 1), u"SALAIRE DE BASE"_s);

    // Typed by the operator, a section code or the net pay is refused too.
    for (const QString& code : { u"199"_s, u"500"_s }) {
        PayElementEntry typed = entry(code, QString(), QString(), u"1000"_s);
        EXPECT_EQ(SavePayElement(session(), typed), SaveOutcome::Refused) << code.toStdString();
        EXPECT_EQ(folder.dialogs.lastText(),
            u"Code rubrique non autorisé ! Les codes se terminant par 99 (titres de section) et le "
            u"code 500 (net à payer) ne sont pas des éléments de paie."_s);
    }
    EXPECT_TRUE(elements().empty());
}

} // namespace

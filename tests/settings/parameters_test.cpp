/*
 * Tests the parameters logic without a window: the refusal checks on a ParametersForm, storing
 * through storeParameters into Fparms, Femp and the session's in-memory employer, deletion by
 * order number, the list built for display, and the rate rounding used for display and for
 * recapitulation amounts. Each fixture test opens period 2023, 3 of a TestFolder, whose seeded
 * tables hold parameter rows 1 to 3 and one employer row. Results are checked by reading the
 * tables back with plain SELECTs and by the dialogs the folder records.
 */
#include "settings/parameters.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ParametersTest : public ::testing::Test {
protected:
    void SetUp() override { folder.openPeriod(2023, 3); }

    Session& session() { return folder.session(); }
    // Ordering by No keeps row indexes and whole-table comparisons independent of the order in
    // which rows were written.
    Rows parameters()
    {
        return TestFolder::rows(session().fparms, u"SELECT * FROM Fparms ORDER BY No"_s);
    }
    // Femp is read without ordering because the tests expect it to hold at most one row.
    Rows employerRows() { return TestFolder::rows(session().femp, u"SELECT * FROM Femp"_s); }
    // A form that passes every check: the delivered employer and a new parameter.
    ParametersForm validForm() const
    {
        ParametersForm form;
        form.employer = { u"0216042512"_s, u"ATLAS"_s, u"SARL ATLAS"_s, u"CHLEF"_s };
        form.entry = { u"4"_s, u"TAXE SUR LA MASSE"_s, u"2.5"_s };
        form.monthly = true;
        form.annual = false;
        return form;
    }

    TestFolder folder;
};

// One refusal case: a label for the trace, a change applied to a valid form, and the exact message
// expected, trailing space included.
struct Refusal {
    const char* name;
    void (*change)(ParametersForm&);
    const char16_t* message;
};

TEST_F(ParametersTest, EachCheckRefusesWithItsMessageAndStoresNothing)
{
    // Values below 1 give the short order message, while a value of 1 or more that is not a whole
    // number up to 9999 gives the long one, as "0,5" against "1,5" shows.
    const Refusal cases[] = {
        { "employer number empty", [](ParametersForm& f) { f.employer.number.clear(); },
            u"N° employeur incorrect ! " },
        { "denomination empty", [](ParametersForm& f) { f.employer.name.clear(); },
            u"Dénomination employeur incorrecte ! " },
        { "company empty", [](ParametersForm& f) { f.employer.company.clear(); },
            u"Raison sociale incorrecte ! " },
        { "address empty", [](ParametersForm& f) { f.employer.address.clear(); },
            u"Adresse employeur incorrecte ! " },
        { "order empty", [](ParametersForm& f) { f.entry.order.clear(); },
            u"N° d'ordre incorrect ! " },
        { "order letters", [](ParametersForm& f) { f.entry.order = u"abc"_s; },
            u"N° d'ordre incorrect ! " },
        { "order zero", [](ParametersForm& f) { f.entry.order = u"0"_s; },
            u"N° d'ordre incorrect ! " },
        { "order negative", [](ParametersForm& f) { f.entry.order = u"-3"_s; },
            u"N° d'ordre incorrect ! " },
        { "order below one", [](ParametersForm& f) { f.entry.order = u"0,5"_s; },
            u"N° d'ordre incorrect ! " },
        // The order number is a whole number from 1 to 9999: anything else would be stored as
        // another number (1.0e+19, Inf, a text in the INTEGER column).
        { "order decimal", [](ParametersForm& f) { f.entry.order = u"1,5"_s; },
            u"Le champ « N° d'ordre » doit être un nombre entier de 1 à 9999 !" },
        { "order too large", [](ParametersForm& f) { f.entry.order = u"9999999999999999999"_s; },
            u"Le champ « N° d'ordre » doit être un nombre entier de 1 à 9999 !" },
        { "order ten thousand nines",
            [](ParametersForm& f) { f.entry.order = QString(10000, u'9'); },
            u"Le champ « N° d'ordre » doit être un nombre entier de 1 à 9999 !" },
        { "order 10000", [](ParametersForm& f) { f.entry.order = u"10000"_s; },
            u"Le champ « N° d'ordre » doit être un nombre entier de 1 à 9999 !" },
        { "rate sixteen integer digits",
            [](ParametersForm& f) { f.entry.rate = u"1234567890123456"_s; },
            u"Le champ « Taux » dépasse 15 chiffres avant la virgule !" },
        { "name empty", [](ParametersForm& f) { f.entry.name.clear(); },
            u"Paramètre incorrect ! " },
        { "rate empty", [](ParametersForm& f) { f.entry.rate.clear(); }, u"Taux incorrect ! " },
        { "rate not a number", [](ParametersForm& f) { f.entry.rate = u"12a"_s; },
            u"Taux incorrect ! " },
        { "rate two separators", [](ParametersForm& f) { f.entry.rate = u"1,5.0"_s; },
            u"Taux incorrect ! " },
        // The checks stop at the first failure: one message only, the earliest.
        { "first failure wins",
            [](ParametersForm& f) {
                f.employer.address.clear();
                f.entry.order.clear();
                f.entry.rate.clear();
            },
            u"Adresse employeur incorrecte ! " },
    };
    // Snapshots are taken once before the loop, because every refused case must leave both tables
    // and the in-memory employer exactly as they were.
    const Rows parametersBefore = parameters();
    const Rows employerBefore = employerRows();
    const Employer inMemory = session().employer;
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of exactly one dialog checks this case alone.
        folder.dialogs.clear();
        ParametersForm form = validForm();
        // A changed name makes any partial employer write visible in Femp or in memory, even for
        // cases that fail on a later field.
        form.employer.name = u"NOUVEAU NOM"_s;
        c.change(form);
        // parametersRefusal only names the first failing check; storeParameters must then return
        // false and show that same message in a dialog titled Erreur.
        EXPECT_EQ(parametersRefusal(form), QString::fromUtf16(c.message));
        EXPECT_FALSE(storeParameters(session(), form));
        // ASSERT rather than EXPECT: reading the last dialog means something only if exactly one
        // was shown.
        ASSERT_EQ(folder.dialogs.entries().size(), 1u);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), QString::fromUtf16(c.message));
        EXPECT_EQ(parameters(), parametersBefore);
        EXPECT_EQ(employerRows(), employerBefore);
        // The employer values in memory (prints, other windows) keep the stored ones.
        EXPECT_EQ(session().employer.name, inMemory.name);
        EXPECT_EQ(session().employer.number, inMemory.number);
        EXPECT_EQ(session().employer.company, inMemory.company);
        EXPECT_EQ(session().employer.address, inMemory.address);
    }
}

TEST_F(ParametersTest, AnExistingOrderNumberIsReplacedAndANewOneAdded)
{
    // Order 2 already exists, so this save replaces its name, rate and flags; order 12 is new and
    // is inserted.
    ParametersForm form = validForm();
    form.entry = { u"2"_s, u"FORMATION CONTINUE"_s, u"1.5"_s };
    form.monthly = false;
    form.annual = true;
    ASSERT_TRUE(storeParameters(session(), form));
    form.entry = { u"12"_s, u"OEUVRES SOCIALES"_s, u"3"_s };
    ASSERT_TRUE(storeParameters(session(), form));

    // The columns are No, name, rate, monthly flag and annual flag; 12 sorts after 3 as a number,
    // and rows 1 and 3 are untouched.
    EXPECT_EQ(parameters(),
        (Rows {
            { u"1"_s, u"CNAS QUOTE-PART PATRONALE"_s, u"26"_s, u"1"_s, u"1"_s },
            { u"2"_s, u"FORMATION CONTINUE"_s, u"1.5"_s, u"0"_s, u"1"_s },
            { u"3"_s, u"TAXE D'APPRENTISSAGE"_s, u"1"_s, u"1"_s, u"1"_s },
            { u"12"_s, u"OEUVRES SOCIALES"_s, u"3"_s, u"0"_s, u"1"_s },
        }));
    // A successful save shows no dialog at all.
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(ParametersTest, APassingSaveStoresTheEmployerInFempAndInMemory)
{
    // The seeded Femp has one row, and a save must overwrite it rather than add a second.
    const Rows before = employerRows();
    ASSERT_EQ(before.size(), 1u);
    ParametersForm form = validForm();
    ASSERT_TRUE(storeParameters(session(), form));

    const Rows after = employerRows();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].mid(0, 4),
        (QStringList { u"0216042512"_s, u"ATLAS"_s, u"SARL ATLAS"_s, u"CHLEF"_s }));
    EXPECT_EQ(after[0][4], before[0][4]); // the colour is not the window's
    // The session's in-memory employer takes the same four values as the stored row.
    EXPECT_EQ(session().employer.number, u"0216042512"_s);
    EXPECT_EQ(session().employer.name, u"ATLAS"_s);
    EXPECT_EQ(session().employer.company, u"SARL ATLAS"_s);
    EXPECT_EQ(session().employer.address, u"CHLEF"_s);
}

TEST_F(ParametersTest, QuotesApostrophesAndSemicolonsAreStoredAndShownExactly)
{
    // Double quotes, apostrophes, semicolons and a double dash must be stored and read back
    // unchanged in both tables.
    const QString tricky = u"TAXE \"SPÉCIALE\"; L'ÉTAT -- ;"_s;
    ParametersForm form = validForm();
    form.employer.company = u"SARL \"L'OASIS\"; ÉTS"_s;
    form.employer.address = u"12, RUE D'ALGER; BT \"B\""_s;
    form.entry = { u"5"_s, tricky, u"4"_s };
    ASSERT_TRUE(storeParameters(session(), form));
    EXPECT_TRUE(folder.dialogs.entries().empty());

    EXPECT_EQ(employerRows()[0][2], form.employer.company);
    EXPECT_EQ(employerRows()[0][3], form.employer.address);
    EXPECT_EQ(session().employer.company, form.employer.company);
    // Order 5 comes after the seeded 1 to 3, so the new row sits at index 3 both in the displayed
    // table and in stored.
    const ParameterList list = buildParameterList(session());
    ASSERT_EQ(list.table.rows.size(), 4u);
    EXPECT_EQ(list.table.text(3, 1), tricky);
    EXPECT_EQ(list.stored[3].name, tricky);

    // Saving the same order number again finds the row despite the quotes in its name.
    form.entry.rate = u"6"_s;
    // Saving order 5 again with another rate keeps the row count at 4 and changes only the rate
    // column.
    ASSERT_TRUE(storeParameters(session(), form));
    EXPECT_EQ(parameters().size(), 4u);
    EXPECT_EQ(parameters()[3][2], u"6"_s);
}

TEST(ParameterRate, ShownRoundedToAWholeNumberHalvesToEven)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        { u"7.5", u"8.00" },
        { u"6.5", u"6.00" },
        { u"26", u"26.00" },
        { u"2.49", u"2.00" },
        { u"2.51", u"3.00" },
        { u"0,5", u"0.00" },
        { u"3,7", u"3.00" },
        { u"", u"0.00" },
        { u"abc", u"0.00" },
        { u" 9.5x", u"10.00" },
        { u"1.2.3", u"1.00" },
        { u".5", u"0.00" },
        { u"1234.5", u"1234.00" },
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shownParameterRate(QString::fromUtf16(stored)), QString::fromUtf16(shown))
            << QString::fromUtf16(stored).toStdString();
    // parameterRate keeps both the fraction and the sign; only the shown text is rounded.
    EXPECT_FLOAT_EQ(parameterRate(u"7.5"_s), 7.5f);
    EXPECT_FLOAT_EQ(parameterRate(u"-2.25"_s), -2.25f);
}

TEST_F(ParametersTest, ListShowsTrimmedTextsRoundedRatesAndItsColumns)
{
    // The table is emptied so that the list holds only the padded row inserted next.
    TestFolder::exec(session().fparms, u"DELETE FROM Fparms"_s);
    TestFolder::exec(session().fparms, u"INSERT INTO Fparms VALUES (?,?,?,?,?)"_s,
        { u"2"_s, u"  VERSEMENT FORFAITAIRE "_s, u"7.5"_s, u"1"_s, u"1"_s });
    const ParameterList list = buildParameterList(session());

    ASSERT_EQ(list.table.columns.size(), 3u);
    const std::tuple<QString, int, Align> columns[] = { { u"N° d'ordre"_s, 70, Align::Centre },
        { u"Paramètre"_s, 100, Align::Left }, { u"Taux (%)"_s, 70, Align::Right } };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.table.columns[i].title, std::get<0>(columns[i]));
        EXPECT_EQ(list.table.columns[i].width, std::get<1>(columns[i]));
        EXPECT_EQ(list.table.columns[i].align, std::get<2>(columns[i]));
    }
    ASSERT_EQ(list.table.rows.size(), 1u);
    EXPECT_EQ(list.table.text(0, 0), u"2"_s);
    EXPECT_EQ(list.table.text(0, 1), u"VERSEMENT FORFAITAIRE"_s);
    // 7.5 is a tie and goes to the even 8, while stored keeps the text as written, 7.5.
    EXPECT_EQ(list.table.text(0, 2), u"8.00"_s);
    EXPECT_EQ(list.stored[0].rate, u"7.5"_s);
}

TEST_F(ParametersTest, CheckBoxesFollowTheLastRowInOrderNumberOrder)
{
    // Each case fills Fparms with its rows and states the checkbox values the list must report.
    struct Case {
        const char* name;
        std::vector<QStringList> rows; // No, ApMois, ApAnnee, inserted in this order
        bool monthly;
        bool annual;
    };
    // Flags " 1" and "01" count as set because they are read as integers; "2" and the letter "O"
    // count as clear, and an empty table clears both boxes.
    const Case cases[] = {
        { "empty list", {}, false, false },
        // 10 sorts after 9 as a number, whatever row was written last.
        { "numeric order", { { u"10"_s, u"1"_s, u"0"_s }, { u"9"_s, u"0"_s, u"1"_s } }, true,
            false },
        { "last row both", { { u"1"_s, u"0"_s, u"0"_s }, { u"2"_s, u"1"_s, u"1"_s } }, true, true },
        { "flags read as integers", { { u"3"_s, u" 1"_s, u"01"_s } }, true, true },
        { "other values clear", { { u"3"_s, u"2"_s, u"O"_s } }, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder::exec(session().fparms, u"DELETE FROM Fparms"_s);
        for (const QStringList& r : c.rows)
            TestFolder::exec(session().fparms, u"INSERT INTO Fparms VALUES (?,'X','1',?,?)"_s, r);
        const ParameterList list = buildParameterList(session());
        EXPECT_EQ(list.monthly, c.monthly);
        EXPECT_EQ(list.annual, c.annual);
    }
}

TEST_F(ParametersTest, CommaRateIsStoredWithAPointSoItCountsEverywhere)
{
    ParametersForm form = validForm();
    // The form's comma is stored as a point; order 6 is the highest No, so it is the last row read
    // back.
    form.entry = { u"6"_s, u"TAXE"_s, u"1,5"_s };
    ASSERT_TRUE(storeParameters(session(), form));
    EXPECT_EQ(parameters().back()[2], u"1.5"_s);
    EXPECT_FLOAT_EQ(parameterRate(parameters().back()[2]), 1.5f);
}

TEST_F(ParametersTest, DeleteRemovesTheOrderNumberTypedAndNothingForAnEmptyField)
{
    // An empty field deletes nothing, and the three seeded rows remain.
    removeParameter(session(), QString());
    EXPECT_EQ(parameters().size(), 3u);
    // Deleting order 2 leaves rows 1 and 3, in order, and shows no confirmation or other dialog.
    removeParameter(session(), u"2"_s);
    const Rows left = parameters();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0][0], u"1"_s);
    EXPECT_EQ(left[1][0], u"3"_s);
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

// The employer record is one row, written whatever it holds: once the number "X" had been saved,
// every later save used to report success and write nothing.
TEST_F(ParametersTest, TheEmployerRowIsWrittenWhateverItHolds)
{
    // The first save stores the number X; the second, made with the valid form, must overwrite
    // both the number and the name in the single row.
    ParametersForm form = validForm();
    form.employer.number = u"X"_s;
    ASSERT_TRUE(storeParameters(session(), form));
    form = validForm();
    ASSERT_TRUE(storeParameters(session(), form));
    EXPECT_EQ(employerRows()[0][0], u"0216042512"_s);
    EXPECT_EQ(employerRows()[0][1], u"ATLAS"_s);
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

// A save that changes no row is said, and the values in memory stay those stored.
TEST_F(ParametersTest, WithoutAnEmployerRowTheSaveIsReported)
{
    // With Femp emptied, the employer update touches no row: the call still returns true, no row
    // is created, the in-memory employer keeps its old name, and an Erreur dialog reports the
    // failure.
    TestFolder::exec(session().femp, u"DELETE FROM Femp"_s);
    const QString before = session().employer.name;
    ASSERT_TRUE(storeParameters(session(), validForm()));
    EXPECT_TRUE(employerRows().empty());
    EXPECT_EQ(session().employer.name, before);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_TRUE(folder.dialogs.lastText().startsWith(u"L'employeur n'a pas été enregistré"_s));
}

// The recapitulations' parameter amounts: rate x base / 100, halves to even, the rate shown
// rounded to a whole number.
TEST_F(ParametersTest, ParameterAmountsRoundHalvesToEvenOnTheSalaryBase)
{
    // Bases and amounts are in hundredths, since the table below shows 24721 as 247.21. 26 x 95080
    // / 100 = 24720.8, which is nearest 24721; 50 x 3 / 100 = 1.5 is a tie and goes to 2; an empty
    // rate gives 0.
    const std::tuple<const char16_t*, qint64, qint64> cases[] = {
        { u"26", 95080, 24721 }, // 24720.8
        { u"2.5", 500000, 12500 },
        { u"0.5", 1, 0 }, // 0.005: nearer 0
        { u"50", 1, 0 }, // 0.5: a tie, to the even 0
        { u"50", 3, 2 }, // 1.5: to the even 2
        { u"7.5", 1000, 75 },
        { u"", 1000, 0 },
    };
    for (const auto& [rate, base, amount] : cases)
        EXPECT_EQ(parameterAmount(QString::fromUtf16(rate), base), amount)
            << QString::fromUtf16(rate).toStdString() << " on " << base;

    // The table has one row for each stored parameter on the base 95080: column 2 shows the rate
    // rounded as in the list, and column 3 shows the amount.
    const ReportTable table = parameterAmounts(session().fparms, 95080);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.text(0, 1), u"CNAS QUOTE-PART PATRONALE"_s);
    EXPECT_EQ(table.text(0, 2), u"26.00"_s);
    EXPECT_EQ(table.text(0, 3), u"247.21"_s);
    EXPECT_EQ(table.text(1, 3), u"9.51"_s); // 950.8 -> 951
}

} // namespace

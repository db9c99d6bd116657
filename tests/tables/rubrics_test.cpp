/*
 * Checks the rubric functions storeRubric, loadRubric, LookupRubricLabel, rubricList and
 * rubricListColumns against the Frub table of a freshly opened period. Each test builds
 * RubricEntry values and passes them through the fixture's session. It then checks either the
 * single error dialog recorded in folder.dialogs or the rows read back with plain SQL. The
 * table-driven tests loop over case arrays under SCOPED_TRACE, so a failure names its case.
 * Several checks rely on rubrics the new folder already holds, such as 100, 199 and 300.
 */
#include "tables/rubrics.h"
#include "tables_fixture.h"

#include "shell/vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

class RubricsTest : public TablesTest {
protected:
    // Returns every column of each Frub row whose CodeRub equals code, which is bound as a
    // parameter. Tests can therefore compare whole rows at once.
    Rows rubric(const QString& code)
    {
        return rows(session().frub, u"SELECT * FROM Frub WHERE CodeRub=?"_s, { code });
    }
    // Counts all Frub rows, so a test can show that refused saves added nothing.
    int rubricCount() { return int(rows(session().frub, u"SELECT * FROM Frub"_s).size()); }
};

// One rejected entry: the five form fields as UTF-16 literals and the one message expected; name
// only labels the trace.
struct RefusedRubric {
    const char* name;
    const char16_t* code;
    const char16_t* label;
    const char16_t* formula;
    const char16_t* amount;
    const char16_t* rate;
    const char16_t* message;
};

TEST_F(RubricsTest, EveryCheckRunsAndOnlyTheLastFailingMessageIsShown)
{
    // When several checks fail, only the message of the last failing one is expected. For example,
    // "reserved code and bad amount" has reserved code 400, but the bad amount "x" is checked
    // later, so the amount message is the one shown.
    const RefusedRubric cases[] = {
        // Check 8 comes after check 4, and after the designation check.
        { "reserved 500", u"500", u"NET", u"", u"", u"", u"Ce code rubrique est réservé !" },
        { "reserved 300 without label", u"300", u"", u"", u"", u"",
            u"Ce code rubrique est réservé !" },
        { "reserved 406", u"406", u"MUTUELLE", u"", u"", u"", u"Ce code rubrique est réservé !" },
        // Check 3 comes after check 2.
        { "section 99", u"99", u"X", u"", u"", u"", u"Code rubrique non autorisé !" },
        { "section 199", u"199", u"X", u"", u"", u"", u"Code rubrique non autorisé !" },
        { "letters", u"abc", u"X", u"", u"", u"", u"Code rubrique incorrect !" },
        { "above 500", u"600", u"X", u"", u"", u"", u"Code rubrique incorrect !" },
        { "decimal code", u"105.5", u"X", u"", u"", u"", u"Code rubrique incorrect !" },
        { "section code written as decimal", u"199.0", u"X", u"", u"", u"",
            u"Code rubrique incorrect !" },
        { "empty code and label", u"", u"", u"", u"", u"", u"Rubrique incorrecte !" },
        { "blank label", u"150", u"   ", u"", u"", u"", u"Rubrique incorrecte !" },
        { "formula 12", u"150", u"X", u"12 - inconnue", u"", u"",
            u"Formule de calcul incorrecte !" },
        { "negative formula", u"150", u"X", u"-1", u"", u"", u"Formule de calcul incorrecte !" },
        { "formula not a number", u"150", u"X", u"ab", u"", u"",
            u"Formule de calcul incorrecte !" },
        { "amount not a number", u"150", u"X", u"", u"12a", u"",
            u"Le champ « Montant fixé par défaut » doit contenir un nombre (exemple : 1500.50) !" },
        { "rate too long", u"150", u"X", u"", u"", u"1234567890123456",
            u"Le champ « Taux fixé par défaut » dépasse 15 chiffres avant la virgule !" },
        { "reserved code and bad amount", u"400", u"IRG", u"", u"x", u"",
            u"Le champ « Montant fixé par défaut » doit contenir un nombre (exemple : 1500.50) !" },
    };
    // Taken before the loop so the final count proves that no refused entry was inserted.
    const int before = rubricCount();
    for (const RefusedRubric& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so the size check proves each refusal shows exactly one dialog.
        folder.dialogs.clear();
        RubricEntry entry;
        entry.code = QString::fromUtf16(c.code);
        entry.label = QString::fromUtf16(c.label);
        entry.formula = QString::fromUtf16(c.formula);
        entry.fixedAmount = QString::fromUtf16(c.amount);
        entry.fixedRate = QString::fromUtf16(c.rate);
        // The entry is rebuilt from the literals each time so no field leaks from one case into
        // the next.
        EXPECT_FALSE(storeRubric(session(), entry));
        ASSERT_EQ(folder.dialogs.entries().size(), 1u);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de saisie"_s);
        EXPECT_EQ(folder.dialogs.lastText(), QString::fromUtf16(c.message));
    }
    EXPECT_EQ(rubricCount(), before);
    // Column 1 is the designation; row 300 still holds its original label, so the refused
    // "reserved 300" case overwrote nothing.
    EXPECT_EQ(rubric(u"300"_s)[0].value(1), u"RETENUE SECURITE SOCIALE"_s);
}

// An entry passed to storeRubric and the Frub row expected afterwards. The braced entry fields run
// as code, label, gain, taxable, baseSS, baseIrg, formula, fixedAmount, fixedRate.
struct SavedRubric {
    const char* name;
    RubricEntry entry;
    QStringList stored; // the Frub row, in column order
};

TEST_F(RubricsTest, SavesFlagsFormulaAndAmountsInHundredths)
{
    // The stored columns are code, upper-cased label, A or R for gain, two-digit formula, taxable
    // O/N, amount in hundredths, baseSS O/N, baseIrg O/N, rate in hundredths. For example, "
    // 1500.5 " is trimmed to 150050 and "9" becomes 900. In the comma case, "1 250,75" becomes
    // 125075 and "0,5" becomes 050. Empty values store "00".
    const SavedRubric cases[] = {
        { "existing code updated",
            { u"105"_s, u"prime de rendement collective"_s, true, true, true, false,
                formulaLabels()[3], u" 1500.5 "_s, u"9"_s },
            { u"105"_s, u"PRIME DE RENDEMENT COLLECTIVE"_s, u"A"_s, u"03"_s, u"O"_s, u"150050"_s,
                u"O"_s, u"N"_s, u"900"_s } },
        { "new code, nothing chosen: a non-taxable deduction of formula 0",
            { u"350"_s, u"retenue diverse"_s, false, false, false, false, QString(), QString(),
                QString() },
            { u"350"_s, u"RETENUE DIVERSE"_s, u"R"_s, u"00"_s, u"N"_s, u"00"_s, u"N"_s, u"N"_s,
                u"00"_s } },
        { "comma as decimal separator, formula 11",
            { u"251"_s, u"HEURES DE NUIT"_s, true, false, false, true, formulaLabels()[11],
                u"1 250,75"_s, u"0,5"_s },
            { u"251"_s, u"HEURES DE NUIT"_s, u"A"_s, u"11"_s, u"N"_s, u"125075"_s, u"N"_s, u"O"_s,
                u"050"_s } },
        { "base salary rubric may be edited",
            { u"100"_s, u"SALAIRE DE BASE MENSUEL"_s, true, true, true, true, formulaLabels()[4],
                QString(), QString() },
            { u"100"_s, u"SALAIRE DE BASE MENSUEL"_s, u"A"_s, u"04"_s, u"O"_s, u"00"_s, u"O"_s,
                u"O"_s, u"00"_s } },
        { "quotes and semicolon kept",
            { u"152"_s, u"PRIME \"SPECIALE\" D'ETE; BIS"_s, true, true, false, false, u"1"_s,
                u"-20"_s, QString() },
            { u"152"_s, u"PRIME \"SPECIALE\" D'ETE; BIS"_s, u"A"_s, u"01"_s, u"O"_s, u"-2000"_s,
                u"N"_s, u"N"_s, u"00"_s } },
    };
    for (const SavedRubric& c : cases) {
        SCOPED_TRACE(c.name);
        // Printing the last dialog text makes an unexpected refusal readable in the failure
        // output.
        EXPECT_TRUE(storeRubric(session(), c.entry)) << folder.dialogs.lastText().toStdString();
        // Comparing the whole result against one row also proves that the code holds exactly one
        // Frub row.
        EXPECT_EQ(rubric(c.stored[0]), (Rows { c.stored }));
    }
    // No dialog appears across all five saves, including the update of the existing code 105.
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(RubricsTest, SavingTheSameCodeAgainUpdatesItsOnlyRow)
{
    RubricEntry entry { u"160"_s, u"PRIME A"_s, true, true, false, false, QString(), QString(),
        QString() };
    ASSERT_TRUE(storeRubric(session(), entry));
    entry.label = u"PRIME B"_s;
    // "0160" is saved after "160"; the single-row check below shows it is taken as the same code,
    // not added as a new one.
    entry.code = u"0160"_s;
    ASSERT_TRUE(storeRubric(session(), entry));
    const Rows saved = rubric(u"160"_s);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value(1), u"PRIME B"_s);
}

TEST_F(RubricsTest, LoadShowsTheFormulaLabelAndTheAmountsAsDecimals)
{
    const RubricEntry saved { u"452"_s, u"PRIME \"SPECIALE\" D'ETE; BIS"_s, false, true, true,
        false, formulaLabels()[10], u"1500,5"_s, u"9"_s };
    ASSERT_TRUE(storeRubric(session(), saved));
    // The stored row is read back and converted to form values.
    const std::optional<RubricEntry> loaded = loadRubric(session(), u"452"_s);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->code, u"452"_s);
    EXPECT_EQ(loaded->label, saved.label);
    EXPECT_FALSE(loaded->gain);
    EXPECT_TRUE(loaded->taxable);
    EXPECT_TRUE(loaded->baseSS);
    EXPECT_FALSE(loaded->baseIrg);
    // Formula "10", stored as digits, comes back as its full label. Amounts kept in hundredths
    // come back with two decimals: "1500,5" becomes "1500.50" and "9" becomes "9.00".
    EXPECT_EQ(loaded->formula, u"10 - Base SS X Taux (%)"_s);
    EXPECT_EQ(loaded->fixedAmount, u"1500.50"_s);
    EXPECT_EQ(loaded->fixedRate, u"9.00"_s);
    // The empty row after a section, and an unknown code, load nothing.
    EXPECT_FALSE(loadRubric(session(), QString()));
    EXPECT_FALSE(loadRubric(session(), u"777"_s));
}

TEST_F(RubricsTest, LookupOfAnUnknownCodeNamesTheCode)
{
    // A known code returns its stored label; an unknown one returns a text that includes the
    // number asked for.
    EXPECT_EQ(LookupRubricLabel(session(), 100), u"SALAIRE DE BASE"_s);
    EXPECT_EQ(LookupRubricLabel(session(), 777), u"rubrique inconnue code=777"_s);
}

TEST_F(RubricsTest, ListColoursEachSectionAndLeavesAnEmptyRowAfterIt)
{
    ASSERT_TRUE(storeRubric(session(),
        { u"105"_s, u"PRIME DE RENDEMENT"_s, true, true, true, true, formulaLabels()[3],
            u"1500.5"_s, u"12,25"_s }));
    // The Form kind is listed here; the column test below shows the two kinds differ only in the
    // designation column.
    const ReportTable table = rubricList(session(), RubricListKind::Form);
    // Read in coderub order so the report rows can be walked in step with the stored rows.
    const Rows stored = rows(session().frub, u"SELECT * FROM Frub order by coderub"_s);
    size_t at = 0;
    for (const QStringList& r : stored) {
        ASSERT_LT(at, table.rows.size());
        const ReportRow& row = table.rows[at++];
        EXPECT_EQ(row.cells[0].text, r[0]);
        EXPECT_EQ(row.cells[1].text, r[1]);
        // Section rows are the codes ending in "99". Each is drawn in rgb(54, 67, 176) and
        // followed by one row of empty cells; every other row has no foreground colour.
        const bool section = r[0].endsWith(u"99"_s);
        EXPECT_EQ(row.foreground, section ? std::optional<Rgb>(rgb(54, 67, 176)) : std::nullopt)
            << r[0].toStdString();
        if (section) {
            ASSERT_LT(at, table.rows.size());
            for (const ReportCell& cell : table.rows[at++].cells)
                EXPECT_TRUE(cell.text.isEmpty());
        }
    }
    // Reaching exactly the table size proves that it holds only the stored rows plus one empty row
    // per section.
    EXPECT_EQ(at, table.rows.size());

    const auto row105 = std::find_if(table.rows.begin(), table.rows.end(),
        [](const ReportRow& r) { return r.cells[0].text == u"105"; });
    ASSERT_NE(row105, table.rows.end());
    QStringList texts;
    for (const ReportCell& cell : row105->cells)
        texts << cell.text;
    // The report orders cells differently from Frub: code, label, taxable, A/R, baseSS, baseIrg,
    // amount, rate, then formula last. "12,25" is shown as "12.25".
    EXPECT_EQ(texts,
        (QStringList { u"105"_s, u"PRIME DE RENDEMENT"_s, u"O"_s, u"A"_s, u"O"_s, u"O"_s,
            u"1500.50"_s, u"12.25"_s, u"03"_s }));
}

TEST_F(RubricsTest, BothListsHaveTheirColumnsAndOnlyTheDesignationDiffers)
{
    // Expected columns of the Form kind as title, width and alignment.
    const std::vector<std::tuple<QString, int, Align>> form = {
        { u"Code"_s, 60, Align::Centre },
        { u"                    Désignation de la rubrique "_s, 300, Align::Left },
        { u"Imp."_s, 50, Align::Centre },
        { u"Pos."_s, 50, Align::Centre },
        { u"B/ss "_s, 50, Align::Right },
        { u"B/irg "_s, 50, Align::Right },
        { u"Mnt fixe "_s, 80, Align::Right },
        { u"Taux fixe "_s, 70, Align::Right },
        { u"Formule"_s, 60, Align::Centre },
    };
    for (const RubricListKind kind : { RubricListKind::Form, RubricListKind::ListTab }) {
        const ReportTable table = rubricListColumns(kind);
        ASSERT_EQ(table.columns.size(), form.size());
        for (size_t i = 0; i < form.size(); ++i) {
            auto [title, width, align] = form[i];
            // ListTab differs only in column 1: the title has no leading spaces and the width is
            // 200 instead of 300.
            if (i == 1 && kind == RubricListKind::ListTab) {
                title = u"Désignation de la rubrique "_s;
                width = 200;
            }
            EXPECT_EQ(table.columns[i].title, title);
            EXPECT_EQ(table.columns[i].width, width);
            EXPECT_EQ(table.columns[i].align, align);
        }
    }
}

} // namespace

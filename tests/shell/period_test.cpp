/*
 * Tests how a pay period is suggested, checked and recorded. periodPrefill reads the calendar
 * store Fref to suggest a month, validatePeriodEntry checks the typed fields in order and reports
 * the first error through a dialog, and recordPeriod writes the Fref row and builds the month's
 * folder from the month before, or from a template on first use. The fixture opens the reference
 * store before each test; tests that record a period close the stores first, as a run that has not
 * opened them, and then check files on disk, Fref rows and the dialogs shown.
 */
#include "shell/period.h"
#include "shell/text.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PeriodTest : public ::testing::Test {
protected:
    // Each fixture test needs Fref open; if it cannot be opened the test stops here.
    void SetUp() override { ASSERT_TRUE(session().openReference()); }

    Session& session() { return folder.session(); }
    void addPeriodRow(
        const QString& month, const QString& year, const QString& days, const QString& hours)
    {
        // All four values are bound as text, so a month written "01" can be compared with "1"
        // below; datenum is fixed at 0 because these rows are only read for their other columns.
        folder.exec(session().fref,
            u"INSERT INTO Fref (mois,annee,jo,hn,datenum) VALUES (?,?,?,?,0)"_s,
            { month, year, days, hours });
    }
    Rows periods()
    {
        // Ordered by year then month, so the latest period is the last row.
        return folder.rows(
            session().fref, u"SELECT mois, annee, jo, hn FROM Fref ORDER BY annee, mois"_s);
    }
    // The defaults of 22 days and 190 hours are the values the stored rows are compared against
    // where a test passes none.
    bool record(int month, int year, int days = 22, int hours = 190)
    {
        return recordPeriod(session(), Period::make(month, year, days, hours));
    }
    bool exists(const QString& relative) { return QFileInfo::exists(folder.path(relative)); }
    // As a run that has not opened its stores yet.
    void closeStores()
    {
        // Both the month stores and the shared stores are closed, so recordPeriod and
        // OpenDataStores start with nothing open.
        session().closeMonthStores();
        for (Store* s : session().sharedStores())
            s->close();
    }

    TestFolder folder;
};

TEST_F(PeriodTest, EmptyCalendarPrefillsTheCurrentMonth)
{
    // With no Fref row the prefill falls back to a current month with the default 22 days and 190
    // hours.
    const PeriodEntry entry = periodPrefill(session());
    EXPECT_EQ(entry.monthName, u"DECEMBRE"_s);
    EXPECT_EQ(entry.year, u"2026"_s);
    EXPECT_EQ(entry.days, u"22"_s);
    EXPECT_EQ(entry.hours, u"190"_s);
}

TEST_F(PeriodTest, CalendarPrefillsTheLatestPeriod)
{
    addPeriodRow(u"12"_s, u"2023"_s, u"21"_s, u"180"_s);
    addPeriodRow(u"01"_s, u"2024"_s, u"23"_s, u"184"_s);
    addPeriodRow(u"3"_s, u"2024"_s, u"20"_s, u"176"_s);
    // The latest row wins by year first and then by numeric month, so "3" is chosen over "01" in
    // the same year and over "12" of the year before; its number is shown as the month name.
    const PeriodEntry entry = periodPrefill(session());
    EXPECT_EQ(entry.monthName, u"MARS"_s);
    EXPECT_EQ(entry.year, u"2024"_s);
    EXPECT_EQ(entry.days, u"20"_s);
    EXPECT_EQ(entry.hours, u"176"_s);
    // "01" and 1 name the same month; the maximum of 12, 1 and 3 is numeric
    EXPECT_EQ(queryText(session().fref, u"SELECT count(*) FROM Fref WHERE mois=? AND annee=?"_s,
                  { u"1"_s, u"2024"_s }),
        u"1"_s);
    // Getting "12" shows mois compares as a number: as text, "3" would sort above "12".
    EXPECT_EQ(queryText(session().fref, u"SELECT max(mois) FROM Fref"_s), u"12"_s);
}

// One row of the validation table, each field as raw typed text.
struct EntryCase {
    const char16_t* month;
    const char16_t* year;
    const char16_t* days;
    const char16_t* hours;
    const char16_t* message; // empty: accepted
};

TEST(PeriodValidation, StopsAtTheFirstFailingField)
{
    // Cases in field order: month, year, days, hours. The month must be an exact upper-case name
    // with no trailing space; an empty year or one too far from the evaluation date is refused; an
    // empty days field gets the "est incorrect" text while 0 or 31 gets "semble incorrect" and 1
    // passes; non-numeric hours get the first hours text, -5 or 194 the second, while 193 and
    // "173,5" pass. A row with several bad fields reports only the month.
    const EntryCase cases[] = {
        { u"MARS", u"2023", u"22", u"190", u"" },
        { u"mars", u"2023", u"22", u"190", u"Mois incorrect ! " },
        { u"MARS ", u"2023", u"22", u"190", u"Mois incorrect ! " },
        { u"mars", u"1999", u"0", u"0", u"Mois incorrect ! " },
        { u"MARS", u"2022", u"22", u"190", u"Année incorrecte ! " },
        { u"MARS", u"2027", u"22", u"190", u"Année incorrecte ! " },
        { u"MARS", u"", u"22", u"190", u"Année incorrecte ! " },
        { u"DECEMBRE", u"2026", u"22", u"190", u"" },
        { u"MARS", u"2023", u"", u"190", u"Le nombre de jours ouvrables est incorrect ! " },
        { u"MARS", u"2023", u"31", u"190", u"Le nombre de jours ouvrables semble incorrect ! " },
        { u"MARS", u"2023", u"0", u"190", u"Le nombre de jours ouvrables semble incorrect ! " },
        { u"MARS", u"2023", u"30", u"abc", u"Le nombre d'heures ouvrables est incorrect ! " },
        { u"MARS", u"2023", u"22", u"-5", u"Le nombre d'heures ouvrables semble incorrect ! " },
        { u"MARS", u"2023", u"22", u"194", u"Le nombre d'heures ouvrables semble incorrect ! " },
        { u"MARS", u"2023", u"1", u"193", u"" },
        { u"MARS", u"2023", u"22", u"173,5", u"" },
    };
    for (const EntryCase& c : cases) {
        // A fresh recorder per case, so the single dialog counted below belongs to this case
        // alone.
        RecordingDialogs dialogs;
        const PeriodEntry entry { QString::fromUtf16(c.month), QString::fromUtf16(c.year),
            QString::fromUtf16(c.days), QString::fromUtf16(c.hours) };
        // The evaluation date is passed in, so the year limits do not depend on the day the test
        // runs.
        const auto period = validatePeriodEntry(entry, QDate(2026, 12, 11), dialogs);
        const QString expected = QString::fromUtf16(c.message);
        // The four fields joined by '|' name the case in any failure message.
        SCOPED_TRACE((entry.monthName + u'|' + entry.year + u'|' + entry.days + u'|' + entry.hours)
                         .toStdString());
        if (expected.isEmpty()) {
            EXPECT_TRUE(period.has_value());
            EXPECT_TRUE(dialogs.entries().empty());
        } else {
            EXPECT_FALSE(period.has_value());
            // Exactly one dialog: validation stops at the first failing field and does not go on
            // to the others.
            ASSERT_EQ(dialogs.entries().size(), 1u);
            EXPECT_EQ(dialogs.lastTitle(), u"Erreur"_s);
            EXPECT_EQ(dialogs.lastText(), expected);
        }
    }
}

TEST(PeriodValidation, HoursWithADecimalCountWhole)
{
    RecordingDialogs dialogs;
    // "173,5" reads the comma as a decimal separator and the fraction is dropped, so 173 hours are
    // kept rather than 174; the name AVRIL gives month 4 with the text "04".
    const auto period = validatePeriodEntry(
        { u"AVRIL"_s, u"2024"_s, u"21"_s, u"173,5"_s }, QDate(2026, 1, 1), dialogs);
    ASSERT_TRUE(period);
    EXPECT_EQ(period->month, 4);
    EXPECT_EQ(period->monthText, u"04"_s);
    EXPECT_EQ(period->workingHours, 173);
}

TEST_F(PeriodTest, FirstUseProvisionsTheMonthFromTheTemplate)
{
    // With no folder yet, recording creates the year's dataP files and only the chosen month's
    // folder, so no January folder appears.
    ASSERT_TRUE(record(6, 2025));
    EXPECT_TRUE(exists(u"2025/dataP/frub.db"_s));
    EXPECT_TRUE(exists(u"2025/M06/irg.db"_s));
    EXPECT_FALSE(exists(u"2025/M01"_s));
    const Rows rows = periods();
    ASSERT_EQ(rows.size(), 1u);
    // The month is stored as "6", without a leading zero.
    EXPECT_EQ(rows[0], (QStringList { u"6"_s, u"2025"_s, u"22"_s, u"190"_s }));
    // The files just created must open with no error dialog.
    EXPECT_TRUE(session().OpenDataStores());
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(PeriodTest, NewMonthIsACopyOfThePreviousOne)
{
    // An employee added to the earlier month must show up in the new month's pers store, which
    // proves the new month was copied from it.
    folder.openPeriod(2023, 3);
    folder.addEmployee(u"0042"_s, u"KHELIFI"_s, u"AMINE"_s, u"6200000"_s);
    session().closeMonthStores();
    ASSERT_TRUE(record(4, 2023, 21, 180));
    ASSERT_TRUE(session().OpenDataStores());
    EXPECT_EQ(session().monthFolder(), u"2023/M04"_s);
    EXPECT_EQ(queryText(session().pers, u"SELECT Nom FROM Fpers WHERE Mat=?"_s, { u"0042"_s }),
        u"KHELIFI"_s);
    EXPECT_EQ(periods().size(), 2u);
}

TEST_F(PeriodTest, JanuaryOfAnExistingYearWithoutItsFolderFails)
{
    folder.openPeriod(2023, 3);
    // January needs the December of the year before, which has no folder: the failure comes under
    // a transfer title, no January folder is left and Fref keeps only its first row.
    EXPECT_FALSE(record(1, 2023));
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur de transfert"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"La paye du mois de JANVIER n'a pas pu être générée !\nMois précédent introuvable : "
        u"DECEMBRE 2022 (dossier 2022/M12).\nOuvrez d'abord ce mois, ou choisissez un autre "
        u"mois."_s);
    EXPECT_FALSE(exists(u"2023/M01"_s));
    EXPECT_EQ(periods().size(), 1u); // a month that could not be made is not recorded
}

TEST_F(PeriodTest, AMonthWhosePreviousMonthIsMissingLeavesNoPhantomPeriod)
{
    // The demo company: only December exists, November cannot be made.
    folder.openPeriod(2026, 12);
    session().closeMonthStores();
    // The month before November is absent, so recording fails without adding a Fref row or a
    // folder.
    EXPECT_FALSE(record(11, 2026));
    EXPECT_TRUE(folder.dialogs.lastText().startsWith(
        u"La paye du mois de NOVEMBRE n'a pas pu être générée !\nMois précédent introuvable : "
        u"OCTOBRE 2026 (dossier 2026/M10)."_s))
        << folder.dialogs.lastText().toStdString();
    EXPECT_FALSE(exists(u"2026/M11"_s));
    EXPECT_EQ(periods(), (Rows { { u"12"_s, u"2026"_s, u"22"_s, u"190"_s } }));
    // The next choice is recorded as usual.
    EXPECT_TRUE(record(12, 2026, 21, 170));
    EXPECT_EQ(periods(), (Rows { { u"12"_s, u"2026"_s, u"21"_s, u"170"_s } }));
}

TEST_F(PeriodTest, JanuaryOfAnExistingYearIsMadeFromThePreviousDecember)
{
    folder.openPeriod(2023, 12);
    folder.addEmployee(u"0009"_s, u"AMRANI"_s, u"RACHID"_s, u"3350000"_s);
    closeStores();
    QString error;
    // writePeriod adds a later month of the new year beforehand, so January is recorded into a
    // year that already exists; it is still built from the December before, giving three Fref rows
    // in all.
    ASSERT_TRUE(datagen::writePeriod(folder.root(), 2024, 3, 22, 190, &error));
    ASSERT_TRUE(record(1, 2024));
    EXPECT_EQ(periods().size(), 3u);
    ASSERT_TRUE(session().OpenDataStores());
    EXPECT_EQ(queryText(session().pers, u"SELECT Nom FROM Fpers WHERE Mat=?"_s, { u"0009"_s }),
        u"AMRANI"_s);
}

TEST_F(PeriodTest, NewYearStartsFromThePreviousDecember)
{
    folder.openPeriod(2023, 12);
    folder.addEmployee(u"0009"_s, u"AMRANI"_s, u"RACHID"_s, u"3350000"_s);
    // A rubric renamed in December must reach January, which shows the new year's dataP store is
    // copied from the previous year rather than from the template.
    folder.exec(session().frub, u"UPDATE Frub SET LibRub=? WHERE CodeRub=?"_s,
        { u"PRIME SPECIALE"_s, u"120"_s });
    closeStores();

    ASSERT_TRUE(record(1, 2024, 23, 184));
    const Rows rows = periods();
    ASSERT_EQ(rows.size(), 2u); // December 2023, then one row for January 2024
    EXPECT_EQ(rows[1], (QStringList { u"1"_s, u"2024"_s, u"23"_s, u"184"_s }));
    ASSERT_TRUE(session().OpenDataStores());
    EXPECT_EQ(queryText(session().pers, u"SELECT Nom FROM Fpers WHERE Mat=?"_s, { u"0009"_s }),
        u"AMRANI"_s);
    EXPECT_EQ(queryText(session().frub, u"SELECT LibRub FROM Frub WHERE CodeRub=?"_s, { u"120"_s }),
        u"PRIME SPECIALE"_s);
}

TEST_F(PeriodTest, NewYearOnAnotherMonthFailsAtTheFolderAndKeepsJanuaryOnly)
{
    folder.openPeriod(2023, 12);
    session().closeMonthStores();
    // Another month of a new year creates January first (its folder and Fref row with month 1
    // remain), then stops because February is missing.
    EXPECT_FALSE(record(3, 2024));
    EXPECT_TRUE(folder.dialogs.lastText().startsWith(
        u"La paye du mois de MARS n'a pas pu être générée !\nMois précédent introuvable : FEVRIER "
        u"2024 (dossier 2024/M02)."_s))
        << folder.dialogs.lastText().toStdString();
    const Rows rows = periods();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], u"1"_s);
    EXPECT_TRUE(exists(u"2024/M01/pers.db"_s));
}

TEST_F(PeriodTest, ANewYearWithoutThePreviousYearRecordsNothing)
{
    folder.openPeriod(2023, 12);
    session().closeMonthStores();
    // Two years ahead, the December before is missing, so nothing is recorded and no folder is
    // made.
    EXPECT_FALSE(record(1, 2025));
    EXPECT_TRUE(folder.dialogs.lastText().contains(u"DECEMBRE 2024"_s));
    EXPECT_TRUE(folder.dialogs.lastText().contains(u"(dossier 2024/M12)"_s));
    EXPECT_EQ(periods().size(), 1u);
    EXPECT_FALSE(exists(u"2025/M01"_s));
}

TEST_F(PeriodTest, RevalidatingAPeriodUpdatesItsDaysAndHoursOnly)
{
    folder.openPeriod(2023, 3, 22, 190);
    // Kept so the rewrite below can be shown to leave datenum unchanged.
    const QString date = queryText(session().fref, u"SELECT datenum FROM Fref"_s);
    ASSERT_TRUE(record(3, 2023, 20, 170));
    const Rows rows = periods();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList { u"3"_s, u"2023"_s, u"20"_s, u"170"_s }));
    EXPECT_EQ(queryText(session().fref, u"SELECT datenum FROM Fref"_s), date);
}

TEST_F(PeriodTest, DateValueIsLocalMidnightOfTheFirstDay)
{
    ASSERT_TRUE(record(3, 2024));
    // datenum holds seconds since the epoch for the first day at local midnight;
    // fromSecsSinceEpoch gives local time, so the comparison holds in any time zone.
    const qint64 stored = integerValue(queryText(session().fref, u"SELECT datenum FROM Fref"_s));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(stored), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
}

TEST_F(PeriodTest, AStoreThatCannotBeOpenedIsReportedAndTheOthersOpen)
{
    folder.openPeriod(2023, 3);
    session().closeMonthStores();
    for (Store* s : session().sharedStores())
        s->close();
    // With one shared file removed, OpenDataStores still returns true, shows one error with the
    // relative path and the database text, and leaves only that store closed.
    ASSERT_TRUE(QFile::remove(folder.path(u"2023/dataP/fdas.db"_s)));
    EXPECT_TRUE(session().OpenDataStores());
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Ouverture base de données impossible ! (2023/dataP/fdas.db)    unable to open database file"_s);
    EXPECT_FALSE(session().fdas.isOpen());
    EXPECT_TRUE(session().recap.isOpen());

    session().closeMonthStores();
    ASSERT_TRUE(QFile::remove(folder.path(u"2023/M03/recap.db"_s)));
    // A missing month file, unlike a shared one, makes OpenDataStores return false.
    EXPECT_FALSE(session().OpenDataStores());
}

TEST(ReferenceStore, MissingCalendarIsReported)
{
    TestFolder folder;
    ASSERT_TRUE(QFile::remove(folder.path(u"fref.db"_s)));
    EXPECT_FALSE(openReferenceStore(folder.session()));
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    // No space separates "impossible !" from the database text.
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Ouverture fichier de référence >> fref.db impossible !unable to open database file"_s);
}

TEST_F(PeriodTest, EmployerValuesComeFromFempOrTheDefaults)
{
    folder.openPeriod(2023, 3);
    // Values come from Femp; after all Femp rows are deleted, loadEmployer falls back to defaults
    // in which the name takes the text the company had and the company is empty.
    EXPECT_EQ(session().employer.number, u"0000000000"_s);
    EXPECT_EQ(session().employer.company, u"SARL ABC"_s);
    folder.exec(session().femp, u"DELETE FROM Femp"_s);
    session().loadEmployer();
    EXPECT_EQ(session().employer.number, u"0000000000"_s);
    EXPECT_EQ(session().employer.name, u"SARL ABC"_s);
    EXPECT_EQ(session().employer.company, QString());
    EXPECT_EQ(session().employer.address, u"CHLEF"_s);
}

} // namespace

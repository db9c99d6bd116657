/*
 * Tests the CSV export of a report table. csvText turns a ReportTable into bytes, exportList asks
 * the session's dialogs for a target path and writes those bytes there, and csvFileName builds the
 * suggested name from a prefix and a period. The sample table built below feeds each test, and the
 * expectations fix the byte layout, the number format and the error dialog shown when nothing is
 * written.
 */
#include "shell/csv_export.h"
#include "support/test_support.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Titles padded with spaces, a name holding a comma, quotes and a semicolon, space-grouped amounts
// with a point for decimals, an empty rate, a sign set apart from its digits, one empty row and a
// total row with null cells; the expected output shows titles trimmed, the empty row left out and
// null cells written as empty fields.
ReportTable sample()
{
    ReportTable table;
    table.addColumn(u" Matricule "_s, 80, Align::Centre);
    table.addColumn(u"  NOM ET PRENOMS"_s, 200);
    table.addColumn(u"Montant   "_s, 100, Align::Right);
    table.addColumn(u"Taux"_s, 60, Align::Right);
    table.addRow({ u"0001"_s, u"BENALI, \"DIT\" KARIM; FILS"_s, u"1 234 567.50"_s, u"9.00"_s });
    table.addRow({ u"0002"_s, u"ÉLÉONORE ÇA"_s, u"-1 500.25"_s, u""_s });
    table.addRow({ u"0003"_s, u"NÉGATIF"_s, u"- 150.00"_s, u"1.5"_s });
    table.addEmptyRow();
    table.addRow({ QString(), u"T O T A L ..."_s, u"21 474 837.00"_s, QString() }, RowKind::Total);
    return table;
}

// The file a spreadsheet opens: BOM, titles, one line a row, amounts as numbers, texts quoted
// only where they must be, and the totals row last.
TEST(CsvExport, WritesWhatAFrenchSpreadsheetReads)
{
    const QByteArray csv = csvText(sample());
    // Checked first because mid(3) below drops three bytes whether or not they are the byte order
    // mark.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    // The final empty element in the expected list shows that the last row also ends with CRLF.
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(u"\r\n"_s);
    // Worked row: "1 234 567.50" becomes 1234567,50 (group spaces dropped, point turned into a
    // comma), the name is quoted with each inner quote doubled because it holds the ";" separator,
    // and "- 150.00" loses the space after its sign.
    EXPECT_EQ(lines,
        (QStringList { u"Matricule;NOM ET PRENOMS;Montant;Taux"_s,
            u"0001;\"BENALI, \"\"DIT\"\" KARIM; FILS\";1234567,50;9,00"_s,
            u"0002;ÉLÉONORE ÇA;-1500,25;"_s, u"0003;NÉGATIF;-150,00;1,5"_s,
            u";T O T A L ...;21474837,00;"_s, QString() }));
}

// Read back: every amount parses as a number in a French locale, every text comes back whole.
TEST(CsvExport, ARoundTripKeepsTextsAndAmounts)
{
    TestFolder folder;
    const QString path = folder.path(u"liste.csv"_s);
    // The recording dialogs hand back this path at the next file choice, so exportList writes here
    // without a real prompt.
    folder.dialogs.chooseFileNext(path);
    ASSERT_TRUE(exportList(folder.session(), sample(), u"journal-2026-03.csv"_s));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));

    const std::vector<QStringList> rows = parseCsv(text);
    // Five rows: the title line, three data rows and the total; the empty table row is not written
    // at all.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1][1], u"BENALI, \"DIT\" KARIM; FILS"_s);
    const QLocale french(QLocale::French);
    const double expected[] = { 1234567.50, -1500.25, -150.00, 21474837.00 };
    // Starts at 1 to skip the title line; expected[r - 1] pairs each later row with its amount, so
    // the totals row is read back too.
    for (size_t r = 1; r < rows.size(); ++r) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(french.toDouble(rows[r][2], &ok), expected[r - 1]);
        EXPECT_TRUE(ok) << rows[r][2].toStdString();
    }
}

TEST(CsvExport, ACancelledOrFailedExportWritesNothingAndSaysWhy)
{
    TestFolder folder;
    // No file choice is queued, so the save counts as cancelled: the call returns false and shows
    // no dialog.
    EXPECT_FALSE(exportList(folder.session(), sample(), u"net-2026-03.csv"_s));
    EXPECT_TRUE(folder.dialogs.entries().empty());
    // A path inside a folder that does not exist makes the write fail, which must return false and
    // raise an error dialog.
    folder.dialogs.chooseFileNext(folder.path(u"absent/liste.csv"_s));
    EXPECT_FALSE(exportList(folder.session(), sample(), u"net-2026-03.csv"_s));
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_TRUE(folder.dialogs.lastText().startsWith(u"La liste n'a pas pu être exportée"_s));
    // The name is the prefix, a dash, the four-digit year, a dash and the two-digit month; the
    // days and hours of the period play no part.
    EXPECT_EQ(csvFileName(u"journal"_s, Period::make(3, 2026, 22, 173)), u"journal-2026-03.csv"_s);
}

} // namespace

#include "reports/journal_print.h"
#include "reports/payslip_print.h"
#include "reports/printout.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using Drawing = RecordingSurface::Drawing;

namespace {

// The printable area of a 600-dpi A4 laser printer, as the PDF output has it.
constexpr int W = 4800;
constexpr int H = 6850;

// A journal as its builder makes it: per employee a heading, pay rows, a net row, a separator.
ReportTable journalOf(const std::vector<int>& linesPerEmployee)
{
    ReportTable table;
    for (int i = 0; i < 7; ++i)
        table.addColumn(QString(), 100);
    for (size_t e = 0; e < linesPerEmployee.size(); ++e) {
        const QString mat = u"E%1"_s.arg(int(e), 3, 10, QChar(u'0'));
        table.addRow({ mat + u" NOM PRENOM"_s }, RowKind::Heading);
        for (int l = 0; l < linesPerEmployee[e]; ++l)
            table.addRow(
                { QString(), QString::number(100 + l), mat + u" LIGNE "_s + QString::number(l),
                    u"22.00"_s, QString(), u"1 500.00"_s, QString() });
        table.addRow({ QString(), u"500"_s, u"NET A PAYER..."_s, QString(), QString(), mat + u"9"_s,
                         QString() },
            RowKind::Total);
        table.addEmptyRow(RowKind::Separator);
    }
    return table;
}

const Drawing* textOf(const std::vector<Drawing>& texts, const QString& text)
{
    const auto found = std::find_if(
        texts.begin(), texts.end(), [&](const Drawing& d) { return d.text == text; });
    return found == texts.end() ? nullptr : &*found;
}

// The filled rectangles as wide as the payslip (x0 to x7): its seven horizontal rules.
std::vector<Drawing> payslipRules(const RecordingSurface& surface, int page = -1)
{
    std::vector<Drawing> rules;
    for (const Drawing& d : surface.ofKind(Drawing::Rect)) {
        if (d.x == 274 && d.width == 4571 - 274 && d.back == ink::black
            && (page < 0 || d.page == page))
            rules.push_back(d);
    }
    return rules;
}

PayslipSheet sheetWithLines(const QString& mat, int lines)
{
    PayslipSheet sheet;
    sheet.mat = mat;
    sheet.fullName = u"BENALI Karim"_s;
    for (int l = 0; l < lines; ++l)
        sheet.lines.push_back(
            { 100 + l, u"RUBRIQUE %1"_s.arg(l), u"22.00"_s, QString(), u"1 000.00"_s, QString() });
    sheet.totalGi = u"1 000.00"_s;
    sheet.totalGni = u"0.00"_s;
    sheet.totalRi = u"0.00"_s;
    sheet.totalRni = u"0.00"_s;
    sheet.net = u"1 000.00"_s;
    return sheet;
}

std::vector<int> ys(const std::vector<Drawing>& drawings)
{
    std::vector<int> result;
    for (const Drawing& d : drawings)
        result.push_back(d.y);
    return result;
}

} // namespace

TEST(JournalPrint, PagesBreakOnlyAfterAnEmployeesNetRow)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintJournal(out, journalOf(std::vector<int>(14, 5)), u"MARS 2023"_s);

    ASSERT_GT(surface.pageCount(), 1);
    const std::vector<Drawing> texts = surface.texts();
    for (int e = 0; e < 14; ++e) {
        const QString mat = u"E%1"_s.arg(int(e), 3, 10, QChar(u'0'));
        const Drawing* heading = textOf(texts, mat + u" NOM PRENOM"_s);
        const Drawing* lastLine = textOf(texts, mat + u" LIGNE 4"_s);
        ASSERT_TRUE(heading && lastLine);
        EXPECT_EQ(heading->page, lastLine->page) << mat.toStdString();
        EXPECT_EQ(heading->font.id, ReportFont::EmployeeHeading);
    }
    // Every page has its header and employees; a new page opens with the previous employee's
    // separator gap under the band (first row at y1 + PageY(0.4) = 1358, then one pitch).
    for (int page = 0; page < surface.pageCount(); ++page) {
        const std::vector<Drawing> onPage = surface.textsOnPage(page);
        ASSERT_NE(textOf(onPage, u"JOURNAL DE PAIE"_s), nullptr);
        const auto firstHeading = std::find_if(onPage.begin(), onPage.end(),
            [](const Drawing& d) { return d.font.id == ReportFont::EmployeeHeading; });
        ASSERT_NE(firstHeading, onPage.end()) << page;
        EXPECT_EQ(firstHeading->y, page == 0 ? 1358 : 1358 + 97);
        // Nothing is cut at the bottom of the sheet.
        for (const Drawing& text : onPage)
            EXPECT_LE(text.y + 97, H) << text.text.toStdString();
    }
    // Each page but the last was closed by the line under a net row.
    const std::vector<Drawing> lines = surface.ofKind(Drawing::Line);
    for (int page = 0; page + 1 < surface.pageCount(); ++page) {
        const auto last = std::find_if(
            lines.rbegin(), lines.rend(), [&](const Drawing& d) { return d.page == page; });
        ASSERT_NE(last, lines.rend());
        EXPECT_EQ(last->y, last->height); // across
        const auto net = std::find_if(texts.rbegin(), texts.rend(),
            [&](const Drawing& d) { return d.page == page && d.text == u"NET A PAYER..."_s; });
        ASSERT_NE(net, texts.rend());
        EXPECT_EQ(last->y, net->y + 97);
    }
}

TEST(JournalPrint, LongEmployeeBlockIsNotSplitAndRunsPastTheSheet)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintJournal(out, journalOf({ 70, 2 }), u"MARS 2023"_s);
    // The second employee starts a new page only after the first one's net row.
    EXPECT_EQ(surface.pageCount(), 2);
    const std::vector<Drawing> texts = surface.texts();
    EXPECT_GT(textOf(texts, u"E000 LIGNE 69"_s)->y, H);
    EXPECT_EQ(textOf(texts, u"E000 LIGNE 69"_s)->page, 0);
    EXPECT_EQ(textOf(texts, u"E001 NOM PRENOM"_s)->page, 1);
}

TEST(JournalPrint, EmptyJournalPrintsTheHeaderAndClosesInsideTheTitleBand)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintJournal(out, ReportTable(), u"JANVIER 2021"_s);

    EXPECT_EQ(surface.pageCount(), 1);
    const std::vector<Drawing> texts = surface.texts();
    const Drawing* title = textOf(texts, u"JOURNAL DE PAIE"_s);
    const Drawing* caption = textOf(texts, u"JANVIER 2021"_s);
    ASSERT_TRUE(title && caption);
    EXPECT_EQ(std::tuple(title->x, title->y), std::tuple(274, 808));
    EXPECT_EQ(std::tuple(caption->x, caption->y), std::tuple(4000, 808));
    // Seven vertical lines from y0 = PageY(7) to y1 + PageY(0.4) - PageY(0.6), and no line
    // across: the title band is left open.
    const std::vector<Drawing> lines = surface.ofKind(Drawing::Line);
    ASSERT_EQ(lines.size(), 7u);
    for (const Drawing& line : lines) {
        EXPECT_EQ(line.x, line.width);
        EXPECT_EQ(std::tuple(line.y, line.height), std::tuple(1131, 1261));
    }
}

TEST(PayslipPrint, TwoPayslipsPerSheetAtTheirBands)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    const std::vector<PayslipSheet> sheets
        = { sheetWithLines(u"001"_s, 3), sheetWithLines(u"002"_s, 3) };
    printPayslipSheets(
        out, sheets, { u"12 RUE DES PINS ALGER"_s, u"0001234567"_s }, u"MARS 2023"_s);

    EXPECT_EQ(surface.pageCount(), 1);
    EXPECT_EQ(ys(payslipRules(surface)),
        (std::vector<int> { 162, 485, 970, 1132, 2102, 2264, 2474, //
            2788, 3111, 3596, 3758, 4728, 4890, 5100 }));
    // The totals of the first payslip on their line, the net in its grey box.
    std::vector<int> netDigits;
    for (const Drawing& d : surface.texts()) {
        if (d.font.id == ReportFont::NetAmount)
            netDigits.push_back(d.y);
    }
    ASSERT_FALSE(netDigits.empty());
    EXPECT_EQ(netDigits.front(), 2303);
    EXPECT_EQ(netDigits.back(), 2303 + 2626);
    const std::vector<Drawing> texts = surface.texts();
    EXPECT_EQ(textOf(texts, u"N° Emp.:0001234567"_s)->y, 162 + 81 + 129);
    EXPECT_EQ(textOf(texts, u"BULLETIN DE PAIE"_s)->font.id, ReportFont::PayslipTitle);
}

TEST(PayslipPrint, LongPayslipKeepsItsLinesAboveItsTotals)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    printPayslipSheets(
        out, { sheetWithLines(u"001"_s, 14), sheetWithLines(u"002"_s, 2) }, {}, u"MARS 2023"_s);

    const std::vector<Drawing> texts = surface.texts();
    const Drawing* lastLine = textOf(texts, u"RUBRIQUE 13"_s);
    const Drawing* totalsTitle = textOf(texts, u"Gains imposables"_s);
    ASSERT_TRUE(lastLine && totalsTitle);
    // Five lines beyond nine lengthen the body by five pitches: y4 = 2102 + 5 x 97.
    const std::vector<int> rules = ys(payslipRules(surface));
    EXPECT_EQ(rules[4], 2102 + 5 * 97);
    EXPECT_LT(lastLine->y + 97, rules[4] + 1);
    EXPECT_GT(totalsTitle->y, rules[4]);
    // The next payslip follows the longer one.
    EXPECT_EQ(rules[7], 2303 + 5 * 97 + 485);
}

TEST(PayslipPrint, SheetsAreStartedOnlyForAPayslipThatFollows)
{
    struct Case {
        std::vector<int> lines;
        int pages;
        std::vector<int> pageOfEach;
    };
    const Case cases[] = {
        { { 3 }, 1, { 0 } },
        { { 3, 3 }, 1, { 0, 0 } },
        { { 3, 3, 3 }, 2, { 0, 0, 1 } },
        { { 3, 3, 3, 3 }, 2, { 0, 0, 1, 1 } },
        // Too long to fit under the first: it starts a sheet of its own.
        { { 3, 30 }, 2, { 0, 1 } },
    };
    for (const Case& c : cases) {
        RecordingSurface surface(W, H);
        Printout out(surface);
        std::vector<PayslipSheet> sheets;
        for (size_t i = 0; i < c.lines.size(); ++i)
            sheets.push_back(sheetWithLines(QString::number(i), c.lines[i]));
        printPayslipSheets(out, sheets, {}, u"MARS 2023"_s);
        EXPECT_EQ(surface.pageCount(), c.pages) << c.lines.size();
        std::vector<int> pages;
        for (const Drawing& d : surface.texts()) {
            if (d.text == u"BULLETIN DE PAIE"_s)
                pages.push_back(d.page);
        }
        EXPECT_EQ(pages, c.pageOfEach);
        if (c.lines.back() == 30) {
            EXPECT_EQ(payslipRules(surface, 1).front().y, 162);
        }
    }
}

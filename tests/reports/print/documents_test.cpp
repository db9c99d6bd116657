#include "reports/journal_print.h"
#include "reports/payslip_print.h"
#include "reports/printout.h"
#include "reports/recap_print.h"
#include "reports/statements_print.h"
#include "reports/transfer_print.h"
#include "shell/dialogs.h"
#include "support/test_support.h"

#include <QTemporaryDir>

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

// The amount drawn a character at a time on the fixed pitch (PageX(0.18) = 41), its last
// character at xRight.
QString amountAt(const std::vector<Drawing>& texts, int xRight, int y, int page = 0)
{
    QString amount;
    for (int x = xRight;; x -= 41) {
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const Drawing& d) {
            return d.x == x && d.y == y && d.page == page && d.text.size() == 1;
        });
        if (found == texts.end())
            return amount;
        amount.prepend(found->text);
    }
}

// A list of rows: the first column numbered, the last an amount, with a total row.
ReportTable listOf(int columns, int rows, const QStringList& total)
{
    ReportTable table;
    for (int c = 0; c < columns; ++c)
        table.addColumn(QString(), 100, c + 1 == columns ? Align::Right : Align::Left);
    for (int r = 1; r <= rows; ++r) {
        QStringList texts = { QString::number(r) };
        for (int c = 1; c + 1 < columns; ++c)
            texts << u"NOM%1 PRENOM"_s.arg(r);
        texts << u"1 000.00"_s;
        table.addRow(texts);
    }
    table.addRow(total, RowKind::Total);
    return table;
}

// The number of a row of listOf by its name text; 0 for any other text.
int rowNumber(const QString& text)
{
    if (!text.startsWith(u"NOM"_s) || !text.endsWith(u" PRENOM"_s))
        return 0;
    return text.mid(3, text.size() - 10).toInt();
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

// Both statements: the header, each row's texts and amounts at their columns, the total row
// printed like any row, one-pixel lines at every column boundary closing the table.
TEST(StatementPrint, RowsAndTotalsAtTheirColumns)
{
    struct Case {
        const char* name;
        std::function<void(Printout&, const ReportTable&)> print;
        std::function<int(Printout&)> header;
        ReportTable table;
        int captionX;
        std::vector<int> amountXs; // the last character of each amount of a row
        std::vector<int> boundaries;
    };
    const QString caption = u"MARS 2023"_s;
    const Case cases[] = {
        { "net", [&](Printout& out, const ReportTable& t) { PrintNetStatement(out, t, caption); },
            [&](Printout& out) { return DrawNetStatementHeader(out, caption); },
            listOf(3, 2, { QString(), u"T O T A L ..."_s, u"30 000 000.00"_s }), 3428, { 2880 },
            { 274, 800, 2286, 2971, 4343 } },
        { "detailed",
            [&](Printout& out, const ReportTable& t) { PrintDetailedStatement(out, t, caption); },
            [&](Printout& out) { return DrawDetailedStatementHeader(out, caption); },
            listOf(7, 2,
                { QString(), u"T O T A U X"_s, u"1.00"_s, u"2.00"_s, u"3.00"_s, u"4.00"_s,
                    u"30 000 000.00"_s }),
            4000, { 2080, 2652, 3223, 3795, 4480 },
            { 274, 503, 1600, 2171, 2743, 3314, 3886, 4571 } },
    };
    for (const Case& c : cases) {
        RecordingSurface surface(W, H);
        Printout out(surface);
        EXPECT_EQ(c.header(out), 970 + 162 + 97) << c.name;
        RecordingSurface printed(W, H);
        Printout page(printed);
        c.print(page, c.table);
        ASSERT_EQ(printed.pageCount(), 1) << c.name;
        const std::vector<Drawing> texts = printed.texts();
        const Drawing* title = textOf(texts, u"ETAT DE PAIE"_s);
        ASSERT_TRUE(title);
        EXPECT_EQ(std::tuple(title->x, title->y, title->font.id),
            std::tuple(274, 808, ReportFont::ReportTitle));
        EXPECT_EQ(textOf(texts, caption)->x, c.captionX) << c.name;
        // Rows from y1 + PageY(0.6), one pitch apart, the total row last.
        EXPECT_EQ(textOf(texts, u"NOM1 PRENOM"_s)->y, 1229) << c.name;
        EXPECT_EQ(amountAt(texts, c.amountXs.back(), 1229), u"1 000.00"_s) << c.name;
        const QStringList total = rowTexts(c.table, 2);
        EXPECT_EQ(textOf(texts, total[1])->y, 1229 + 2 * 97) << c.name;
        for (size_t i = 0; i < c.amountXs.size(); ++i)
            EXPECT_EQ(amountAt(texts, c.amountXs[i], 1229 + 2 * 97), total[qsizetype(i) + 2])
                << c.name << " " << i;
        std::vector<int> verticals;
        for (const Drawing& line : printed.ofKind(Drawing::Line)) {
            if (line.x == line.width) {
                EXPECT_EQ(std::tuple(line.y, line.height), std::tuple(970, 1229 + 3 * 97));
                verticals.push_back(line.x);
            } else {
                EXPECT_EQ(std::tuple(line.x, line.width, line.y),
                    std::tuple(274, c.boundaries.back(), 1229 + 3 * 97));
            }
        }
        EXPECT_EQ(verticals, c.boundaries) << c.name;
    }
}

// A long statement: every page has its header and is closed by its lines; nothing runs past
// the bottom margin, and the rows go on in order.
TEST(StatementPrint, PagesBreakAtTheBottomMargin)
{
    const ReportTable table = listOf(3, 150, { QString(), u"T O T A L ..."_s, u"0.00"_s });
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintNetStatement(out, table, u"MARS 2023"_s);
    ASSERT_GE(surface.pageCount(), 3);
    int previous = 0;
    for (int page = 0; page < surface.pageCount(); ++page) {
        const std::vector<Drawing> onPage = surface.textsOnPage(page);
        ASSERT_NE(textOf(onPage, u"ETAT DE PAIE"_s), nullptr) << page;
        int last = 0;
        for (const Drawing& d : onPage) {
            if (const int number = rowNumber(d.text)) {
                EXPECT_EQ(number, previous + 1);
                previous = number;
                last = std::max(last, d.y);
            }
        }
        EXPECT_LT(last + 97, H - 200 + 97) << page;
        int verticals = 0;
        for (const Drawing& line : surface.ofKind(Drawing::Line))
            verticals += line.page == page && line.x == line.width;
        EXPECT_EQ(verticals, 5) << page;
    }
    EXPECT_EQ(previous, 150);
    EXPECT_EQ(textOf(surface.texts(), u"T O T A L ..."_s)->page, surface.pageCount() - 1);
}

// One page: the rubric table without its base column, bold rows without a code, bars closing
// it, and the parameter table two centimetres under it.
TEST(RecapPrint, RubricsThenParametersOnOnePage)
{
    ReportTable rubrics;
    for (int c = 0; c < 7; ++c)
        rubrics.addColumn(QString(), 100);
    rubrics.addRow({ u"100"_s, u"SALAIRE DE BASE"_s, u"BASE 1"_s, u"45 000.00"_s, QString(),
        QString(), QString() });
    rubrics.addRow({ u"300"_s, u"RETENUE SECURITE SOCIALE"_s, u"BASE 2"_s, QString(), QString(),
        QString(), u"4 050.00"_s });
    rubrics.addEmptyRow();
    rubrics.addRow({ QString(), u"T O T A U X"_s, QString(), u"45 000.00"_s, u"1.00"_s, u"2.00"_s,
                       u"4 050.00"_s },
        RowKind::Total);
    ReportTable parameters;
    for (int c = 0; c < 4; ++c)
        parameters.addColumn(QString(), 100);
    parameters.addRow({ u"1"_s, u"CNAS"_s, u"26.00"_s, u"11 700.00"_s });
    parameters.addRow({ u"2"_s, u"TAXE"_s, u"1.00"_s, u"450.00"_s });

    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintRecap(out, rubrics, parameters, u"MARS 2023"_s);
    EXPECT_EQ(surface.pageCount(), 1);
    const std::vector<Drawing> texts = surface.texts();
    const Drawing* title = textOf(texts, u"ETAT RECAPITULATIF DE PAIE"_s);
    ASSERT_TRUE(title);
    EXPECT_EQ(std::tuple(title->x, title->y), std::tuple(1828, 727));
    EXPECT_EQ(textOf(texts, u"MARS 2023"_s)->x, 3886);
    EXPECT_EQ(textOf(texts, u"BASE 1"_s), nullptr);
    EXPECT_EQ(textOf(texts, u"SALAIRE DE BASE"_s)->font.id, ReportFont::ListAltText);
    EXPECT_EQ(textOf(texts, u"T O T A U X"_s)->font.id, ReportFont::PayslipLabel);
    // Gains, then deductions, under their four titles.
    EXPECT_EQ(amountAt(texts, 2743 - 91, 1229), u"45 000.00"_s);
    EXPECT_EQ(amountAt(texts, 4457 - 91, 1229 + 97), u"4 050.00"_s);
    const int totals = 1229 + 3 * 97;
    for (const auto& [x, amount] : std::vector<std::pair<int, QString>> { { 2743, u"45 000.00"_s },
             { 3314, u"1.00"_s }, { 3886, u"2.00"_s }, { 4457, u"4 050.00"_s } })
        EXPECT_EQ(amountAt(texts, x - 91, totals), amount);

    // Bars PageX(0.03) wide from y0 to the rows' end + PageY(0.5), then a rule PageY(0.03).
    const int end = 1229 + 4 * 97 + 81;
    std::vector<int> bars;
    for (const Drawing& d : surface.ofKind(Drawing::Rect)) {
        if (d.width == 7 && d.y == 970) {
            bars.push_back(d.x);
            EXPECT_EQ(d.height, end - 970);
        }
    }
    EXPECT_EQ(bars, (std::vector<int> { 229, 457, 2171, 2743, 3314, 3886, 4457 }));
    // The parameter band PageY(2) under it, its titles bold, its rows under the band.
    const int y0 = end + 323;
    const Drawing* number = textOf(texts, u"N°"_s);
    ASSERT_TRUE(number);
    EXPECT_EQ(std::tuple(number->x, number->y, number->font.id),
        std::tuple(229 + 69, y0 + 57, ReportFont::PayslipLabel));
    const Drawing* rate = textOf(texts, u"26.00"_s);
    EXPECT_EQ(std::tuple(rate->x, rate->y, rate->font.id),
        std::tuple(2171 + 91, y0 + 162 + 97, ReportFont::ListAltText));
    EXPECT_EQ(amountAt(texts, 3086 - 91, y0 + 162 + 2 * 97), u"450.00"_s);
    int rules = 0;
    for (const Drawing& d : surface.ofKind(Drawing::Rect))
        rules += d.y == y0 + 162 + 3 * 97 + 81 && d.height == 5 && d.x == 229
            && d.width == 3086 - 229;
    EXPECT_EQ(rules, 1);
}

// A long label stops short of the amount beside it, cut with "…"; one with nothing beside it
// runs on (a journal's employee heading runs across the empty columns).
TEST(ListPrint, ALongLabelStopsShortOfTheAmountBesideIt)
{
    const QString label = u"INDEMNITE EXPERIENCE PROFESSIONNELLE (IEP) ET PRIME DE ZONE"_s;
    ReportTable rubrics;
    for (int c = 0; c < 7; ++c)
        rubrics.addColumn(QString(), 100);
    rubrics.addRow(
        { u"101"_s, label, QString(), u"4 479 961.04"_s, QString(), QString(), QString() });
    rubrics.addRow({ u"102"_s, label, QString(), QString(), QString(), QString(), QString() });
    ReportTable parameters;
    for (int c = 0; c < 4; ++c)
        parameters.addColumn(QString(), 100);
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintRecap(out, rubrics, parameters, u"MARS 2023"_s);

    const std::vector<Drawing> texts = surface.texts();
    const auto cut = std::find_if(texts.begin(), texts.end(),
        [](const Drawing& d) { return d.text.startsWith(u"INDEMNITE"_s); });
    ASSERT_NE(cut, texts.end());
    EXPECT_TRUE(cut->text.endsWith(u"…"_s)) << cut->text.toStdString();
    // The amount's first character, the leftmost one drawn on the row.
    int amountLeft = W;
    for (const Drawing& d : texts)
        if (d.y == cut->y && d.text.size() == 1)
            amountLeft = std::min(amountLeft, d.x);
    EXPECT_LT(cut->x + surface.textWidth(cut->text, cut->font), amountLeft);
    EXPECT_TRUE(textOf(texts, label)) << "the row with nothing beside it keeps its whole label";
}

TEST(RecapPrint, ManyRubricsStayOnOnePage)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintRecap(out, listOf(7, 80, { QString(), u"T"_s }), listOf(4, 3, { QString() }), {});
    EXPECT_EQ(surface.pageCount(), 1);
}

TEST(TransferPrint, HeaderRowsRulesAndTheTotalBox)
{
    const ReportTable table
        = listOf(4, 2, { QString(), QString(), u"T O T A L ..."_s, u"30 000 000.00"_s });
    RecordingSurface header(W, H);
    Printout first(header);
    EXPECT_EQ(DrawTransferHeader(first, u"MARS 2023"_s, u"BNA"_s), 1294 + 81);

    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintTransfer(out, table, u"MARS 2023"_s, u"BNA"_s);
    const std::vector<Drawing> texts = surface.texts();
    const std::tuple<QString, int, int, ReportFont> expected[] = {
        { u"ETAT DE VIREMENT DES SALAIRES"_s, 229, 808, ReportFont::ListAltText },
        { u"Mois de : MARS 2023"_s, 3657, 808, ReportFont::ListText },
        { u"BNA"_s, 229, 970, ReportFont::ListText },
        { u" N°"_s, 229 + 46, 1132 + 65, ReportFont::ListText },
        { u"NOM1 PRENOM"_s, 457 + 46, 1375, ReportFont::ListText },
        { u"NOM2 PRENOM"_s, 457 + 46, 1375 + 97 + 48, ReportFont::ListText },
        { u" T O T A L ..."_s, 2286 + 114, 1617 + 40, ReportFont::PayslipLabel },
    };
    for (const auto& [text, x, y, font] : expected) {
        const Drawing* d = textOf(texts, text);
        ASSERT_TRUE(d) << text.toStdString();
        EXPECT_EQ(std::tuple(d->x, d->y, d->font.id), std::tuple(x, y, font)) << text.toStdString();
    }
    // The total row is printed only in its box, from the list's last row.
    EXPECT_EQ(textOf(texts, u"T O T A L ..."_s), nullptr);
    EXPECT_EQ(amountAt(texts, 4343 - 91, 1617 + 40), u"30 000 000.00"_s);
    std::vector<std::tuple<int, int, int, int>> rects;
    for (const Drawing& d : surface.ofKind(Drawing::Rect))
        rects.emplace_back(d.x, d.y, d.width, d.height);
    const std::tuple<int, int, int, int> shapes[] = {
        { 229, 1472 + 7, 4343 - 229, 3 }, // the rule under each employee
        { 229, 1617 + 7, 4343 - 229, 3 },
        { 229, 1132, 7, 1617 - 1132 }, // bars closing the table
        { 4343, 1132, 7, 1617 - 1132 },
        { 229, 1617, 4343 - 229, 5 },
        { 2286, 1617, 7, 162 }, // the total box under the last two columns
        { 3657, 1617, 7, 162 },
        { 4343, 1617, 7, 162 },
        { 2286, 1617 + 162, 4343 - 2286, 5 },
    };
    for (const auto& shape : shapes)
        EXPECT_NE(std::find(rects.begin(), rects.end(), shape), rects.end())
            << std::get<0>(shape) << "," << std::get<1>(shape);
}

TEST(TransferPrint, NumberingGoesOnOverPagesAndAnEmptyListIsNotPrinted)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintTransfer(out, listOf(4, 80, { QString(), QString(), u"T"_s, u"0.00"_s }), {}, u"BNA"_s);
    ASSERT_GE(surface.pageCount(), 2);
    // Each page opens with its next row under the band and is closed by its bars.
    const std::vector<Drawing> second = surface.textsOnPage(1);
    const Drawing* next = nullptr;
    for (const Drawing& d : second) {
        if (rowNumber(d.text)) {
            next = &d;
            break;
        }
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(next->y, 1375);
    int lastOnFirst = 0;
    for (const Drawing& d : surface.textsOnPage(0))
        lastOnFirst = std::max(lastOnFirst, rowNumber(d.text));
    EXPECT_EQ(lastOnFirst + 1, rowNumber(next->text));

    QTemporaryDir dir;
    RecordingDialogs dialogs;
    EXPECT_EQ(PrintTransfer(dialogs, ReportTable(), u"MARS 2023"_s, u"BNA"_s), 0);
    EXPECT_EQ(dialogs.lastTitle(), u"?"_s);
    EXPECT_EQ(dialogs.lastText(), u"Il n'y a rien à imprimer !"_s);
    EXPECT_TRUE(dialogs.printRequests().empty());
    // Only the total row: a page with no employee and the total.
    dialogs.printToPdfNext(dir.filePath(u"virement.pdf"_s));
    EXPECT_EQ(PrintTransfer(dialogs, listOf(4, 0, { QString(), QString(), u"T"_s, u"0.00"_s }),
                  u"MARS 2023"_s, u"BNA"_s),
        1);
}

#include "annual/annual_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using Drawing = RecordingSurface::Drawing;

namespace {

// The printable area of a 600-dpi A4 laser printer, as the PDF output has it.
constexpr int W = 4800;
constexpr int H = 6850;
constexpr int pitch = 97; // PageY(0.6)

const Employer kEmployer { u"0216042512"_s, u"ATLAS DISTRIBUTION"_s, u"SARL ATLAS DISTRIBUTION"_s,
    u"12, RUE DES FRERES BOUADOU - CHLEF"_s, 0 };

// A DAS as its builder makes it, for n employees.
Das dasOf(int employees)
{
    Das das { dasColumns(),
        { { u"1 000.00"_s, u"2 000.00"_s, u"3 000.00"_s, u"4 000.00"_s }, u"10 000.00"_s,
            QString::number(employees) } };
    das.list.addEmptyRow();
    for (int e = 1; e <= employees; ++e) {
        const QString n = QString::number(e);
        das.list.addRow({ u"N"_s + n, u"01/01/1980"_s, u"NOM"_s + n, u"PRENOM"_s, u"3"_s, u"M"_s,
                            u"150 000.00"_s, u"3"_s, u"M"_s, u"150 000.00"_s, QString() },
            RowKind::Heading);
        das.list.addRow({ QString(), QString(), u"E"_s + n, QString(), u"3"_s, u"M"_s,
            u"150 000.00"_s, u"2"_s, u"M"_s, u"100 000.00"_s, u"550 000.00"_s });
        das.list.addEmptyRow();
    }
    return das;
}

const Drawing* find(const std::vector<Drawing>& texts, const QString& text)
{
    const auto found = std::find_if(
        texts.begin(), texts.end(), [&](const Drawing& d) { return d.text == text; });
    return found == texts.end() ? nullptr : &*found;
}

// The texts drawn on one line of a page, amounts joined back from their characters, by x.
QString lineText(const std::vector<Drawing>& texts, int page, int y, int fromX, int toX)
{
    std::vector<Drawing> onLine;
    for (const Drawing& d : texts)
        if (d.page == page && d.y == y && d.x >= fromX && d.x < toX)
            onLine.push_back(d);
    std::sort(
        onLine.begin(), onLine.end(), [](const Drawing& a, const Drawing& b) { return a.x < b.x; });
    QString text;
    for (const Drawing& d : onLine)
        text += d.text;
    return text;
}

// Whatever the number of employees: an employee's two rows share a page, every page has its
// header and titles (the list's second title row is not printed as a row), nothing runs past
// the sheet, and the totals close the last page, on a page of their own under the header when
// they do not fit under the last employee.
TEST(DasPrint, EmployeesAreNeverSplitAndTheTotalsEndTheLastPage)
{
    bool totalsAlone = false;
    for (int employees = 18; employees <= 45; ++employees) {
        RecordingSurface surface(W, H);
        Printout out(surface);
        PrintDas(out, dasOf(employees), kEmployer, u"2026"_s);
        const std::vector<Drawing> texts = surface.texts();
        const int last = surface.pageCount() - 1;
        for (int e = 1; e <= employees; ++e) {
            const Drawing* identity = find(texts, u"N"_s + QString::number(e));
            const Drawing* dates = find(texts, u"E"_s + QString::number(e));
            ASSERT_TRUE(identity && dates) << employees;
            EXPECT_EQ(identity->page, dates->page) << employees << " " << e;
            EXPECT_EQ(dates->y, identity->y + pitch);
        }
        for (int page = 0; page <= last; ++page) {
            const std::vector<Drawing> onPage = surface.textsOnPage(page);
            EXPECT_NE(find(onPage, u"DECLARATION ANNUELLE DES SALAIRES"_s), nullptr);
            EXPECT_NE(find(onPage, u"Raison sociale : SARL ATLAS DISTRIBUTION"_s), nullptr);
            for (const Drawing& d : onPage)
                EXPECT_LE(d.y + pitch, H) << d.text.toStdString();
        }
        const Drawing* lastEmployee = find(texts, u"E"_s + QString::number(employees));
        for (int page = 0; page <= lastEmployee->page; ++page) {
            const std::vector<Drawing> onPage = surface.textsOnPage(page);
            EXPECT_EQ(std::count_if(onPage.begin(), onPage.end(),
                          [](const Drawing& d) { return d.text == u"Date d'entrée"_s; }),
                1);
        }
        const Drawing* totals = find(texts, u"Total trimestre 1"_s);
        ASSERT_NE(totals, nullptr);
        EXPECT_EQ(totals->page, last);
        const int row = totals->y - out.PageY(0.4f) + out.PageY(1) + pitch;
        EXPECT_EQ(lineText(texts, last, row, 0, out.PageX(4.4f)), u"1 000.00"_s);
        EXPECT_EQ(lineText(texts, last, row, out.PageX(14.6f), out.PageX(18)), u"10 000.00"_s);
        EXPECT_EQ(lineText(texts, last, row, out.PageX(18), W), QString::number(employees));
        if (lastEmployee->page < last) {
            totalsAlone = true;
            EXPECT_EQ(totals->y, out.PageY(7.9f) + out.PageY(0.4f));
        } else {
            EXPECT_GT(totals->y, lastEmployee->y + out.PageY(1));
        }
    }
    EXPECT_TRUE(totalsAlone) << "no page of its own for the totals was tried";
}

// The filing form on one page: the employer, the agency typed, the figures, the amounts
// ending at the same place.
TEST(FilingFormPrint, OnePageWithTheFormsValues)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    const FilingForm form { u"CHLEF"_s, kEmployer, u"2026"_s,
        { { u"1 234.56"_s, u"0.00"_s, u"12 345 678.90"_s, u"500.00"_s }, u"12 347 413.46"_s,
            u"12"_s } };
    PrintFilingForm(out, form);
    EXPECT_EQ(surface.pageCount(), 1);
    const std::vector<Drawing> texts = surface.texts();
    for (const QString& text : { u"Bordereau de dépôt des déclarations des salaires"_s, u"CHLEF"_s,
             u"0216042512"_s, u"ATLAS DISTRIBUTION"_s, u"SARL ATLAS DISTRIBUTION"_s,
             u"12, RUE DES FRERES BOUADOU - CHLEF"_s, u"2026"_s, u"12"_s, u"Trimestre 4  : "_s,
             u"Soit un total annuel de : "_s })
        EXPECT_NE(find(texts, text), nullptr) << text.toStdString();
    const QString amounts[]
        = { u"1 234.56"_s, u"0.00"_s, u"12 345 678.90"_s, u"500.00"_s, u"12 347 413.46"_s };
    std::vector<int> ends;
    for (int q = 1; q <= 4; ++q) {
        const Drawing* caption = find(texts, u"Trimestre %1  : "_s.arg(q));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(lineText(texts, 0, caption->y, caption->x + 1, W), amounts[q - 1]);
    }
    const Drawing* total = find(texts, u"Soit un total annuel de : "_s);
    EXPECT_EQ(lineText(texts, 0, total->y, total->x + 1, W), amounts[4]);
    // Every amount's last character at the same x.
    std::map<int, int> lastX;
    for (const Drawing& d : texts)
        if (d.text.size() == 1 && d.font.id == ReportFont::EmployeeHeading)
            lastX[d.y] = std::max(lastX[d.y], d.x);
    int commonEnd = -1;
    for (const auto& [y, x] : lastX) {
        if (commonEnd < 0)
            commonEnd = x;
        EXPECT_EQ(x, commonEnd) << y;
    }
}

// The annual recapitulation on the monthly one's page: the rubrics, then the parameter table
// opened 2 units under the closing rule.
TEST(AnnualRecapPrint, ParametersFollowTheRubricsOnOnePage)
{
    AnnualRecap recap { annualRecapColumns(), ReportTable(), u"95 080.00"_s };
    recap.recap.addRow(
        { u"100"_s, u"SALAIRE DE BASE"_s, u"1 234 567 890.12"_s, QString(), QString(), QString() });
    recap.recap.addRow({ u"300"_s, u"RETENUE SECURITE SOCIALE"_s, QString(), QString(), QString(),
        u"8 557.20"_s });
    recap.recap.addEmptyRow();
    recap.recap.addRow(
        { QString(), u"     T O T A U X "_s, u"95 080.00"_s, u"0.00"_s, u"0.00"_s, u"8 557.20"_s },
        RowKind::Total);
    recap.parameters.addRow({ u"1"_s, u"CNAS QUOTE-PART PATRONALE"_s, u"26.00"_s, u"24 720.80"_s });

    RecordingSurface surface(W, H);
    Printout out(surface);
    PrintAnnualRecap(out, recap, u"2026"_s);
    EXPECT_EQ(surface.pageCount(), 1);
    const std::vector<Drawing> texts = surface.texts();
    ASSERT_NE(find(texts, u"ETAT RECAPITULATIF ANNUEL DES SALAIRES"_s), nullptr);
    ASSERT_NE(find(texts, u"EXERCICE 2026"_s), nullptr);

    // Rubric rows in the alternate list font, the totals row in bold; the amounts in their
    // columns.
    const Drawing* base = find(texts, u"SALAIRE DE BASE"_s);
    const Drawing* totals = find(texts, u"     T O T A U X "_s);
    ASSERT_TRUE(base && totals);
    EXPECT_EQ(base->font.id, ReportFont::ListAltText);
    EXPECT_EQ(totals->font.id, ReportFont::PayslipLabel);
    const int x2 = out.PageX(8), x3 = out.PageX(11.1f), x4 = out.PageX(14.2f),
              x6 = out.PageX(17.3f), x7 = out.PageX(20.4f);
    EXPECT_EQ(lineText(texts, 0, totals->y, x2, x3), u"95 080.00"_s);
    // A year's total of a billion stays within its column.
    EXPECT_EQ(lineText(texts, 0, base->y, x2, x3), u"1 234 567 890.12"_s);
    EXPECT_EQ(lineText(texts, 0, totals->y, x3, x4), u"0.00"_s);
    EXPECT_EQ(lineText(texts, 0, totals->y, x6, x7), u"8 557.20"_s);

    // The closing rule of the rubrics, then the parameter band 2 units lower.
    const std::vector<Drawing> rects = surface.ofKind(Drawing::Rect);
    const auto closing = std::find_if(rects.begin(), rects.end(), [&](const Drawing& d) {
        return d.height == out.PageY(0.03f) && d.x == out.PageX(1) && d.width == x7 - out.PageX(1);
    });
    ASSERT_NE(closing, rects.end());
    EXPECT_EQ(closing->y, totals->y + pitch + out.PageY(0.5f));
    const Drawing* parameterTitle = find(texts, u"P a r a m è t r e"_s);
    ASSERT_NE(parameterTitle, nullptr);
    EXPECT_EQ(parameterTitle->y, closing->y + out.PageY(2) + out.PageY(0.35f));
    EXPECT_EQ(parameterTitle->font.id, ReportFont::PayslipLabel);
    const Drawing* cnas = find(texts, u"CNAS QUOTE-PART PATRONALE"_s);
    ASSERT_NE(cnas, nullptr);
    EXPECT_EQ(cnas->y, closing->y + out.PageY(2) + out.PageY(1) + pitch);
    EXPECT_EQ(lineText(texts, 0, cnas->y, out.PageX(11), W), u"24 720.80"_s);
    // One banner: the parameters go under the rubrics, not on a header of their own.
    EXPECT_EQ(surface.ofKind(Drawing::Picture).size(), 1u);
}

} // namespace

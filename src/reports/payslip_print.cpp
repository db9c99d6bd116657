/*
 * Prints payslips, stacking several on a sheet. PayslipBands::from places a payslip's seven
 * horizontal rules from its top and line count. DrawPayslipFrame draws the frame, employer block,
 * identity fields and the grey title and net bands. drawPayslip adds the lines and totals.
 * printPayslipSheets stacks payslips down the sheet and starts a page when the next one would not
 * fit.
 */
#include "payslip_print.h"

#include "printout.h"
#include "shell/session.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lines held by the standard 6 cm body; each further line lengthens the body by 0.6 cm.
constexpr size_t bodyLines = 9;

// The payslip's column x values, device pixels of the job.
struct Columns {
    // The same centimetre boundaries as the printed journal's layout: x0 and x7 are the frame's
    // edges.
    int x0, x1, x2, x3, x4, x6, x7;
    int xa, xb; // the inner column starts of the totals zone

    explicit Columns(const Printout& out)
        : x0(out.PageX(1.2f)), x1(out.PageX(2.5f)), x2(out.PageX(11)), x3(out.PageX(13.5f)),
          x4(out.PageX(15)), x6(out.PageX(17.5f)), x7(out.PageX(20)), xa(x1 + out.PageX(2)),
          xb(x1 + out.PageX(5.2f))
    {
    }
};

// Draws one payslip from its bands and returns the running y after its totals.
int drawPayslip(Printout& out, const Columns& c, const PayslipBands& b, const PayslipSheet& sheet,
    const PayslipEmployer& employer, const QString& periodCaption)
{
    DrawPayslipFrame(out, b, sheet, employer, periodCaption);
    // The first line sits 0.6 cm under the title band's lower rule y3.
    int y = b.y3 + out.PageY(0.6f);
    const ReportFont font = ReportFont::PayslipLine;
    for (const PayslipLineTexts& line : sheet.lines) {
        out.text(c.x0 + out.PageX(0.3f), y, QString::number(line.code), font);
        // The label is cut at x2 so it never runs into the base column.
        out.text(c.x1 + out.PageX(0.3f), y, line.label, font, c.x2);
        // Each amount ends 0.4 cm inside its column's right boundary.
        out.DrawAmountRight(line.base, c.x3 - out.PageX(0.4f), y, font);
        out.DrawAmountRight(line.rate, c.x4 - out.PageX(0.4f), y, font);
        out.DrawAmountRight(line.gain, c.x6 - out.PageX(0.4f), y, font);
        out.DrawAmountRight(line.deduction, c.x7 - out.PageX(0.4f), y, font);
        y += out.PageY(0.6f);
    }
    // Totals go on the band between y5 and y6 whatever the line count, and this y is returned, not
    // the frame's bottom.
    y = b.y5 + out.PageY(0.24f);
    out.DrawAmountRight(sheet.totalGi, c.xa - out.PageX(1), y, ReportFont::PayslipText);
    out.DrawAmountRight(sheet.totalGni, c.xb - out.PageX(1), y, ReportFont::PayslipText);
    out.DrawAmountRight(sheet.totalRi, c.x2 - out.PageX(1), y, ReportFont::PayslipText);
    out.DrawAmountRight(sheet.totalRni, c.x4 - out.PageX(1.5f), y, ReportFont::PayslipText);
    // The net is drawn in the band colours so it sits inside the grey net zone.
    out.DrawAmountRight(
        sheet.net, c.x7 - out.PageX(1.8f), y, ReportFont::NetAmount, ink::bandText, ink::bandGrey);
    return y;
}

} // namespace

void DrawPayslipFrame(Printout& out, const PayslipBands& b, const PayslipSheet& sheet,
    const PayslipEmployer& employer, const QString& periodCaption)
{
    const Columns c(out);
    const int width = c.x7 - c.x0;
    // The frame's top and bottom rules are the thickest; inner rules are thinner.
    const std::pair<int, float> rules[] = { { b.y0, 0.05f }, { b.y1, 0.03f }, { b.y2, 0.04f },
        { b.y3, 0.04f }, { b.y4, 0.03f }, { b.y5, 0.03f }, { b.y6, 0.05f } };
    for (const auto& [y, height] : rules)
        out.fillRect(c.x0, y, width, out.PageY(height));

    struct Bar {
        int x;
        float width;
        int top, bottom;
    };
    // The outer bars and those at x2 and x4 run down to y6; the other column bars stop at y4; xa
    // and x1 + 5 cm split only the totals zone.
    const Bar bars[] = { { c.x0, 0.05f, b.y0, b.y6 }, { c.x1, 0.03f, b.y2, b.y4 },
        { c.x2, 0.03f, b.y2, b.y6 }, { c.x3, 0.03f, b.y2, b.y4 }, { c.x4, 0.03f, b.y2, b.y6 },
        { c.x6, 0.03f, b.y2, b.y4 }, { c.x7, 0.05f, b.y0, b.y6 }, { c.xa, 0.03f, b.y4, b.y6 },
        { c.x1 + out.PageX(5), 0.03f, b.y4, b.y6 } };
    for (const Bar& bar : bars)
        out.fillRect(bar.x, bar.top, out.PageX(bar.width), bar.bottom - bar.top);

    const int t = b.y0 + out.PageY(0.5f);
    const int left = c.x0 + out.PageX(0.2f);
    out.text(left, t + out.PageY(0.4f), employer.address, ReportFont::EmployerBlock);
    out.text(left, t + out.PageY(0.8f), u"N° Emp.:"_s + employer.number, ReportFont::EmployerBlock);
    out.text(c.x1 + out.PageX(5), t, u"BULLETIN DE PAIE"_s, ReportFont::PayslipTitle);
    out.text(c.x4 + out.PageX(1.5f), t, periodCaption, ReportFont::PayslipText);

    const int r1 = b.y1 + out.PageY(0.5f);
    const int r2 = r1 + out.PageY(0.6f);
    const int r3 = r2 + out.PageY(0.6f);
    const int valueX = c.x1 + out.PageX(0.2f);
    const int nameX = c.x1 + out.PageX(4.8f);
    const int rightValueX = c.x2 - out.PageX(1);
    struct Field {
        int y;
        int labelX;
        const char16_t* label;
        int valueX;
        // A reference to the sheet's strings; the array is used only within this call.
        const QString& value;
    };
    const QString none;
    const Field fields[] = {
        { r1, left, u"Mat.:", valueX, sheet.mat },
        { r1, c.x1 + out.PageX(1.5f), u"Nom et prénoms:", nameX, sheet.fullName },
        { r1, c.x3, u"Fonction:", c.x3 + out.PageX(2), sheet.jobTitle },
        { r2, left, u"Clas.:", valueX, sheet.clas },
        { r2, c.x1 + out.PageX(1.5f), u"Ech.:", c.x1 + out.PageX(2.5f), sheet.ech },
        { r2, nameX, u"Date d'entrée:", rightValueX, sheet.dateEntry },
        { r2, c.x3, u"S.F. :", c.x3 + out.PageX(2), sheet.family },
        { r3, left, u"N°s.s.:", valueX, sheet.socialSecurityNumber },
        { r3, nameX, u"Banque:", rightValueX, sheet.bank },
        { r3, c.x3, u"N° de compte:", c.x3 + out.PageX(2.5f), sheet.account },
    };
    for (const Field& f : fields) {
        out.text(f.labelX, f.y, QString::fromUtf16(f.label), ReportFont::PayslipLabel);
        // A value ends before the next label of its row, the last one at the frame.
        int limit = c.x7;
        // Example: on row r1 the Mat. value starts at x1 + 0.2 cm, and the next label to its right
        // starts at x1 + 1.5 cm, which becomes its limit.
        for (const Field& other : fields)
            if (other.y == f.y && other.labelX > f.valueX)
                limit = std::min(limit, other.labelX);
        out.text(f.valueX, f.y, f.value, ReportFont::PayslipText, limit);
    }

    // The grey fill covers the bars already drawn between y2 and y3. The one-pixel lines below
    // redraw the boundaries and edges on top of it.
    out.fillRect(c.x0, b.y2, width, b.y3 - b.y2, ink::bandGrey);
    const int titleY = b.y2 + out.PageY(0.4f);
    const std::pair<int, const char16_t*> titles[]
        = { { c.x0 + out.PageX(0.2f), u"Code" }, { c.x1 + out.PageX(2), u"L  I  B  E  L  L  E" },
              { c.x2 + out.PageX(0.2f), u"Base/Nbre" }, { c.x3 + out.PageX(0.2f), u"Taux" },
              { c.x4 + out.PageX(1), u"Gains" }, { c.x6 + out.PageX(0.5f), u"Retenues" } };
    for (const auto& [x, title] : titles)
        out.text(x, titleY, QString::fromUtf16(title), ReportFont::PayslipText, ink::bandText,
            ink::bandGrey);
    for (const int x : { c.x0, c.x1, c.x2, c.x3, c.x4, c.x6, c.x7 })
        out.line(x, b.y2, x, b.y3);
    out.line(c.x0, b.y2, c.x7, b.y2);
    out.line(c.x0, b.y3, c.x7, b.y3);

    const int totalsTitleY = b.y4 + out.PageY(0.3f);
    const std::pair<int, const char16_t*> totals[]
        = { { c.x0 + out.PageX(0.2f), u"Gains imposables" },
              { c.xa + out.PageX(0.2f), u"Gains non imp." },
              { c.xb + out.PageX(0.2f), u" Retenues imp." },
              { c.x2 + out.PageX(0.2f), u"Retenues non impos." } };
    for (const auto& [x, title] : totals)
        out.text(x, totalsTitleY, QString::fromUtf16(title), ReportFont::PayslipText);

    // Covers the net zone from x4 to x7 and y4 to y6; the two lines after it redraw its top and
    // left edges over the fill.
    out.fillRect(c.x4, b.y4, c.x7 - c.x4, b.y6 - b.y4, ink::bandGrey);
    out.text(c.x4 + out.PageX(1.3f), b.y4 + out.PageY(0.3f), u"NET A PAYER"_s,
        ReportFont::PayslipLabel, ink::bandText, ink::bandGrey);
    out.line(c.x4, b.y4, c.x7, b.y4);
    out.line(c.x4, b.y4, c.x4, b.y6);
}

// Bands from the top: header 2 cm, identity 3 cm, titles 1 cm, body 6 cm, totals titles 1 cm,
// totals 1.3 cm. Example: 12 lines add 3 × PageY(0.6) to the body, each step rounded on its own.
PayslipBands PayslipBands::from(const Printout& out, int top, size_t lineCount)
{
    PayslipBands b;
    b.y0 = top;
    b.y1 = b.y0 + out.PageY(2);
    b.y2 = b.y1 + out.PageY(3);
    b.y3 = b.y2 + out.PageY(1);
    b.y4 = b.y3 + out.PageY(6);
    for (size_t extra = bodyLines; extra < lineCount; ++extra)
        b.y4 += out.PageY(0.6f);
    b.y5 = b.y4 + out.PageY(1);
    b.y6 = b.y5 + out.PageY(1.3f);
    return b;
}

void printPayslipSheets(Printout& out, const std::vector<PayslipSheet>& sheets,
    const PayslipEmployer& employer, const QString& periodCaption)
{
    const Columns columns(out);
    // Every sheet's first payslip starts 1 cm down.
    const int pageTop = out.PageY(1);
    int top = pageTop;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const PayslipSheet& sheet = sheets[i];
        PayslipBands bands = PayslipBands::from(out, top, sheet.lines.size());
        // A long payslip that would run past the bottom starts a sheet of its own.
        if (top != pageTop && bands.y6 + out.PageY(0.05f) > out.height()) {
            out.newPage();
            bands = PayslipBands::from(out, pageTop, sheet.lines.size());
        }
        const int y = drawPayslip(out, columns, bands, sheet, employer, periodCaption);
        // No page is started after the last payslip.
        if (i + 1 == sheets.size())
            break;
        // Example: totals at 12 cm put the next top at 15 cm; totals past 25 cm end the sheet.
        if (y <= out.PageY(25)) {
            top = y + out.PageY(3);
        } else {
            out.newPage();
            top = pageTop;
        }
    }
}

void PrintPayslips(Printout& out, Session& session, const PayslipRange& range)
{
    // Employer address and number come from the session, with the period's caption.
    printPayslipSheets(out, payslipSheets(session, range),
        { session.employer.address, session.employer.number }, session.period.caption());
}

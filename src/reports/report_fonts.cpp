/*
 * Describes the report fonts and makes up for faces the system lacks. Each recipe gives a face, a
 * height factor and boldness. LoadReportFonts turns the factor into a device height through PageY,
 * and substituteMissingFaces registers Qt substitutions, once per process, for the listed faces
 * that are not installed.
 */
#include "report_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct FontRecipe {
    ReportFont id;
    const char16_t* face;
    float k;
    bool bold;
};

// Fonts are stored by position and Printout::font indexes them by size_t(font), so this order must
// follow the ReportFont numbering.
constexpr std::array<FontRecipe, 10> recipes = { {
    { ReportFont::PayslipText, u"arial", 0.36f, false },
    { ReportFont::PayslipLabel, u"arial", 0.36f, true },
    { ReportFont::PayslipTitle, u"Lucida Calligraphy", 0.7f, true },
    { ReportFont::PayslipLine, u"verdana", 0.29f, false },
    { ReportFont::NetAmount, u"ms trebuchet", 0.4f, true },
    { ReportFont::EmployerBlock, u"arial", 0.3f, false },
    { ReportFont::EmployeeHeading, u"verdana", 0.31f, true },
    { ReportFont::ListText, u"verdana", 0.31f, false },
    { ReportFont::ListAltText, u"ms trebuchet", 0.35f, false },
    { ReportFont::ReportTitle, u"verdana", 0.39f, false },
} };

// The nearest free faces, best first: metric-compatible Liberation for Arial, DejaVu (drawn
// from Verdana's ancestor) for Verdana, a chancery script for the calligraphic title.
struct Substitute {
    const char16_t* face;
    QStringList candidates;
};

const std::array<Substitute, 4>& substitutes()
{
    static const std::array<Substitute, 4> table = { {
        { u"arial", { u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s } },
        { u"verdana", { u"DejaVu Sans"_s, u"Bitstream Vera Sans"_s } },
        { u"ms trebuchet", { u"Trebuchet MS"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s } },
        { u"Lucida Calligraphy",
            { u"TeX Gyre Chorus"_s, u"Z003"_s, u"URW Chancery L"_s, u"DejaVu Serif"_s } },
    } };
    return table;
}

bool installed(const QString& family)
{
    // The match ignores case, so the lower-case face names of the recipes find installed families.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

ReportFonts LoadReportFonts(const PageUnits& units)
{
    ReportFonts fonts;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const FontRecipe& r = recipes[i];
        // The height is a PageY of the factor, so fonts scale with the printable width like the
        // layout positions.
        fonts[i] = { r.id, QString::fromUtf16(r.face), units.PageY(r.k), r.bold };
    }
    return fonts;
}

void substituteMissingFaces()
{
    // The static flag makes every call after the first return at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const Substitute& s : substitutes()) {
        const QString face = QString::fromUtf16(s.face);
        // An installed face is left alone, even when some of its candidates are present too.
        if (installed(face))
            continue;
        QStringList present;
        for (const QString& candidate : s.candidates) {
            if (installed(candidate))
                present.append(candidate);
        }
        // Candidates are kept in table order, so the first installed one is listed first.
        QFont::insertSubstitutions(face, present);
    }
}

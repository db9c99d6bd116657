#pragma once

#include "page_surface.h"
#include "page_units.h"
#include "report_fonts.h"

// Colours of the printed documents.
namespace ink {
constexpr Rgb black = rgb(0, 0, 0);
constexpr Rgb white = rgb(255, 255, 255);
constexpr Rgb bandGrey = rgb(206, 206, 206);
constexpr Rgb bandText = rgb(69, 69, 69);
} // namespace ink

// One print job's drawing state: the surface, the units of its printable width and the report
// fonts made for it. Nothing of it outlives the job.
class Printout {
public:
    explicit Printout(PageSurface& surface);

    int PageX(float x) const { return m_units.PageX(x); }
    int PageY(float y) const { return m_units.PageY(y); }
    const PageUnits& units() const { return m_units; }
    int width() const { return m_surface.width(); }
    int height() const { return m_surface.height(); }
    const FontSpec& font(ReportFont font) const { return m_fonts[size_t(font)]; }
    PageSurface& surface() { return m_surface; }

    void text(int x, int y, const QString& text, ReportFont font, Rgb front = ink::black,
        Rgb back = ink::white);
    // A text that would run past xLimit is cut and ends with "…": a long label never prints
    // over the filled cell beside it, or past the frame.
    void text(int x, int y, const QString& text, ReportFont font, int xLimit);
    // Where an amount drawn by DrawAmountRight with its last character at xRight begins.
    int amountLeft(const QString& text, int xRight) const
    {
        return xRight - int(qMax<qsizetype>(text.size() - 1, 0)) * PageX(0.18f);
    }
    void fillRect(int x, int y, int width, int height, Rgb colour = ink::black);
    void line(int x1, int y1, int x2, int y2, Rgb colour = ink::black);
    void newPage()
    {
        m_surface.newPage();
        ++m_pages;
    }
    int pageCount() const { return m_pages; }

    // The letterhead, PageX(19.4) x PageY(3.5) at (PageX(1), PageY(0.2)).
    void DrawBanner();
    // Draws the text from its last character to its first on a fixed pitch of PageX(0.18), the
    // last one's cell starting at xRight, so the digits of a column line up whatever the glyphs.
    void DrawAmountRight(const QString& text, int xRight, int y, ReportFont font,
        Rgb front = ink::black, Rgb back = ink::white);

private:
    PageSurface& m_surface;
    PageUnits m_units;
    ReportFonts m_fonts;
    int m_pages = 1;
};

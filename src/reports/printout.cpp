/*
 * Printout forwards every drawing call to its page surface and adds font lookup by ReportFont,
 * cutting of texts with an ellipsis, and amounts drawn on a fixed pitch that amountLeft can
 * measure.
 */
#include "printout.h"

#include "jpeg_image.h"

using namespace Qt::StringLiterals;

// m_units is declared before m_fonts, so LoadReportFonts receives units already built from the
// surface width.
Printout::Printout(PageSurface& surface)
    : m_surface(surface), m_units { surface.width() }, m_fonts(LoadReportFonts(m_units))
{
}

void Printout::text(int x, int y, const QString& text, ReportFont font, Rgb front, Rgb back)
{
    m_surface.drawText(x, y, text, this->font(font), front, back);
}

void Printout::text(int x, int y, const QString& text, ReportFont font, int xLimit)
{
    const FontSpec& face = this->font(font);
    // A small gap keeps the cut text off the cell beside it.
    const int room = xLimit - x - PageX(0.1f);
    QString shown = text;
    if (m_surface.textWidth(shown, face) > room) {
        const QString ellipsis = u"…"_s;
        // Characters are chopped one at a time until text plus ellipsis fits. If nothing fits, the
        // text empties and only the ellipsis prints.
        while (!shown.isEmpty() && m_surface.textWidth(shown + ellipsis, face) > room)
            shown.chop(1);
        // Trimming drops a trailing space so the ellipsis sits against the last kept character.
        shown = shown.trimmed() + ellipsis;
    }
    m_surface.drawText(x, y, shown, face, ink::black, ink::white);
}

void Printout::fillRect(int x, int y, int width, int height, Rgb colour)
{
    m_surface.fillRect(x, y, width, height, colour);
}

void Printout::line(int x1, int y1, int x2, int y2, Rgb colour)
{
    m_surface.drawLine(x1, y1, x2, y2, colour);
}

void Printout::DrawBanner()
{
    m_surface.drawPicture(PageX(1), PageY(0.2f), PageX(19.4f), PageY(3.5f), letterheadPicture());
}

void Printout::DrawAmountRight(
    const QString& text, int xRight, int y, ReportFont font, Rgb front, Rgb back)
{
    const int pitch = PageX(0.18f);
    int x = xRight;
    // For "12.50" at xRight 1000 with pitch p, '0' is drawn at 1000, '5' at 1000-p and '1' at
    // 1000-4p, which is what amountLeft returns.
    for (qsizetype i = text.size() - 1; i >= 0; --i, x -= pitch)
        m_surface.drawText(x, y, QString(text[i]), this->font(font), front, back);
}

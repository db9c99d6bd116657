/*
 * Implements PageSurface with a QPainter. Width and height come from the painter's device, and
 * newPage forwards to the paged device when there is one. The painter's font changes only when the
 * report font or its pixel size changes, and metrics for that font are kept beside it. A single
 * character is drawn from a cache of glyph runs, shaped once for each font key and character.
 */
#include "painter_surface.h"

#include "shell/colour.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {

// The face as written, sized in pixels of the device.
QFont toQFont(const FontSpec& font)
{
    QFont result(font.face);
    result.setPixelSize(font.pixelSize());
    result.setBold(font.bold);
    return result;
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter, QPagedPaintDevice* pages)
    : m_painter(painter), m_pages(pages)
{
    // Smooth scaling applies to drawImage in drawPicture, such as the letterhead scaled into its
    // rectangle.
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

int PainterSurface::width() const
{
    return m_painter.device()->width();
}

int PainterSurface::height() const
{
    return m_painter.device()->height();
}

void PainterSurface::selectFont(const FontSpec& font)
{
    // Id and pixel size in one int, distinct while the pixel size stays under 100000.
    const int key = int(font.id) * 100000 + font.pixelSize();
    if (key == m_fontKey)
        return;
    m_painter.setFont(toQFont(font));
    // Metrics are rebuilt on the device so every width and height is in printer pixels.
    m_metrics.emplace(m_painter.font(), m_painter.device());
    m_fontKey = key;
}

const QGlyphRun& PainterSurface::glyphOf(QChar character)
{
    // The key uses the current font key, so selectFont must run before this, as drawText does.
    const auto key = std::pair(m_fontKey, character.unicode());
    auto found = m_glyphs.find(key);
    if (found == m_glyphs.end()) {
        QTextLayout layout(QString(character), m_painter.font(), m_painter.device());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // A character that yields no run is stored as an empty run, so it is not laid out again.
        found = m_glyphs.insert(key, runs.isEmpty() ? QGlyphRun() : runs.front());
    }
    return *found;
}

void PainterSurface::drawText(
    int x, int y, const QString& text, const FontSpec& font, Rgb front, Rgb back)
{
    if (text.isEmpty())
        return;
    selectFont(font);
    const QFontMetrics& metrics = *m_metrics;
    const bool single = text.size() == 1;
    const int width = single ? metrics.horizontalAdvance(text[0]) : metrics.horizontalAdvance(text);
    // The back colour covers the text's advance width and the font's full height from y.
    m_painter.fillRect(x, y, width, metrics.height(), toQColor(back));
    m_painter.setPen(toQColor(front));
    if (single) {
        // The glyph's position is relative to the layout's top-left corner.
        m_painter.drawGlyphRun(QPointF(x, y), glyphOf(text[0]));
    } else {
        // QPainter::drawText takes a baseline, so the ascent is added to keep y as the cell's top.
        m_painter.drawText(x, y + metrics.ascent(), text);
    }
}

int PainterSurface::textWidth(const QString& text, const FontSpec& font)
{
    selectFont(font);
    return m_metrics->horizontalAdvance(text);
}

void PainterSurface::fillRect(int x, int y, int width, int height, Rgb colour)
{
    m_painter.fillRect(x, y, width, height, toQColor(colour));
}

void PainterSurface::drawLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    m_painter.setPen(QPen(toQColor(colour), 1));
    m_painter.drawLine(x1, y1, x2, y2);
}

void PainterSurface::drawPicture(int x, int y, int width, int height, const QImage& picture)
{
    m_painter.drawImage(QRect(x, y, width, height), picture);
}

void PainterSurface::newPage()
{
    // Null for single-page devices, where a new page does nothing.
    if (m_pages)
        m_pages->newPage();
}

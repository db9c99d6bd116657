#include "painter_surface.h"

#include "shell/colour.h"

#include <QPagedPaintDevice>
#include <QPainter>

PainterSurface::PainterSurface(QPainter& painter, QPagedPaintDevice* pages)
    : m_painter(painter), m_pages(pages)
{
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

QFont PainterSurface::toQFont(const FontSpec& font)
{
    QFont result(font.face);
    result.setPixelSize(font.pixelSize());
    result.setBold(font.bold);
    return result;
}

void PainterSurface::selectFont(const FontSpec& font)
{
    if (m_font == font.id && m_fontPixels == font.pixelSize())
        return;
    m_painter.setFont(toQFont(font));
    m_metrics.emplace(m_painter.font(), m_painter.device());
    m_font = font.id;
    m_fontPixels = font.pixelSize();
}

void PainterSurface::drawText(
    int x, int y, const QString& text, const FontSpec& font, Rgb front, Rgb back)
{
    if (text.isEmpty())
        return;
    selectFont(font);
    const QFontMetrics& metrics = *m_metrics;
    m_painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), toQColor(back));
    m_painter.setPen(toQColor(front));
    m_painter.drawText(x, y + metrics.ascent(), text);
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
    if (m_pages)
        m_pages->newPage();
}

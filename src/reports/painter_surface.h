#pragma once

#include "page_surface.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <optional>

class QPagedPaintDevice;
class QPainter;

// Paints on a printer, a PDF file or any paint device through an active painter.
class PainterSurface : public PageSurface {
public:
    // pages starts each new page; null for a single-page device such as an image.
    PainterSurface(QPainter& painter, QPagedPaintDevice* pages);

    int width() const override;
    int height() const override;
    void drawText(
        int x, int y, const QString& text, const FontSpec& font, Rgb front, Rgb back) override;
    int textWidth(const QString& text, const FontSpec& font) override;
    void fillRect(int x, int y, int width, int height, Rgb colour) override;
    void drawLine(int x1, int y1, int x2, int y2, Rgb colour) override;
    void drawPicture(int x, int y, int width, int height, const QImage& picture) override;
    void newPage() override;

private:
    void selectFont(const FontSpec& font);
    // The glyph of one character in the current font, shaped once per job: amounts are drawn a
    // character at a time.
    const QGlyphRun& glyphOf(QChar character);

    QPainter& m_painter;
    QPagedPaintDevice* m_pages;
    int m_fontKey = -1; // the report font and its size in pixels
    std::optional<QFontMetrics> m_metrics;
    // By font key and character.
    QHash<std::pair<int, char16_t>, QGlyphRun> m_glyphs;
};

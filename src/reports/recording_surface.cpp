/*
 * Records each drawing call as a Drawing, tagged with the current page number, instead of painting
 * it. Queries then filter the recorded drawings by kind and by page, keeping the order of the
 * calls.
 */
#include "page_surface.h"

void RecordingSurface::drawText(
    int x, int y, const QString& text, const FontSpec& font, Rgb front, Rgb back)
{
    // A text has no size, so its width and height stay 0.
    m_drawings.push_back({ Drawing::Text, m_pages, x, y, 0, 0, text, font, front, back });
}

void RecordingSurface::fillRect(int x, int y, int width, int height, Rgb colour)
{
    m_drawings.push_back({ Drawing::Rect, m_pages, x, y, width, height, {}, {}, 0, colour });
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    m_drawings.push_back({ Drawing::Line, m_pages, x1, y1, x2, y2, {}, {}, 0, colour });
}

void RecordingSurface::drawPicture(int x, int y, int width, int height, const QImage&)
{
    // The image itself is not kept, only its box.
    m_drawings.push_back({ Drawing::Picture, m_pages, x, y, width, height, {}, {}, 0, 0 });
}

std::vector<RecordingSurface::Drawing> RecordingSurface::ofKind(Drawing::Kind kind) const
{
    std::vector<Drawing> result;
    for (const Drawing& d : m_drawings) {
        if (d.kind == kind)
            result.push_back(d);
    }
    return result;
}

std::vector<RecordingSurface::Drawing> RecordingSurface::texts() const
{
    return ofKind(Drawing::Text);
}

std::vector<RecordingSurface::Drawing> RecordingSurface::textsOnPage(int page) const
{
    std::vector<Drawing> result;
    // Filtering the text drawings keeps the order in which they were drawn.
    for (const Drawing& d : ofKind(Drawing::Text)) {
        if (d.page == page)
            result.push_back(d);
    }
    return result;
}

#pragma once

#include "report_fonts.h"
#include "shell/report_table.h"

#include <QImage>
#include <QString>
#include <vector>

// What the documents draw on, in printer pixels from the top-left corner of the printable
// area. One implementation paints on a printer or a PDF file, another records for tests.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    // The printable width (W) and height in printer pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Text whose cell has its top-left corner at (x, y): the cell is painted in the back
    // colour, then the characters in the front colour. Neither clipped nor wrapped.
    virtual void drawText(
        int x, int y, const QString& text, const FontSpec& font, Rgb front, Rgb back)
        = 0;
    // The width the text takes in the font, in printer pixels.
    virtual int textWidth(const QString& text, const FontSpec& font) = 0;
    virtual void fillRect(int x, int y, int width, int height, Rgb colour) = 0;
    // A line one printer pixel wide.
    virtual void drawLine(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // The picture scaled into the rectangle.
    virtual void drawPicture(int x, int y, int width, int height, const QImage& picture) = 0;
    virtual void newPage() = 0;
};

// Keeps every drawing call with the page it fell on.
class RecordingSurface : public PageSurface {
public:
    struct Drawing {
        enum Kind { Text, Rect, Line, Picture } kind = Text;
        int page = 0; // from 0
        int x = 0;
        int y = 0;
        int width = 0; // Rect, Picture; the line's end x for Line
        int height = 0; // Rect, Picture; the line's end y for Line
        QString text;
        FontSpec font;
        Rgb front = 0;
        Rgb back = 0; // the fill of a Rect, the colour of a Line
    };

    RecordingSurface(int width, int height) : m_width(width), m_height(height) { }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void drawText(
        int x, int y, const QString& text, const FontSpec& font, Rgb front, Rgb back) override;
    // Every character counted at 0.55 of the font's height, a fair mean of the faces used.
    int textWidth(const QString& text, const FontSpec& font) override
    {
        return int(text.size()) * font.pixelSize() * 55 / 100;
    }
    void fillRect(int x, int y, int width, int height, Rgb colour) override;
    void drawLine(int x1, int y1, int x2, int y2, Rgb colour) override;
    void drawPicture(int x, int y, int width, int height, const QImage& picture) override;
    void newPage() override { ++m_pages; }

    const std::vector<Drawing>& drawings() const { return m_drawings; }
    int pageCount() const { return m_pages + 1; }
    std::vector<Drawing> ofKind(Drawing::Kind kind) const;
    // Every text drawn, in order; the texts drawn on one page.
    std::vector<Drawing> texts() const;
    std::vector<Drawing> textsOnPage(int page) const;

private:
    int m_width;
    int m_height;
    int m_pages = 0;
    std::vector<Drawing> m_drawings;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

// The colours every picture shares, so the banners, buttons, icon and letterhead read as one
// product.
namespace palette {
inline const QColor navy { 0x15, 0x2E, 0x55 }; // dark end of panels, headings, pictogram strokes
inline const QColor blue { 0x1F, 0x5F, 0xAE }; // light end of panels, the mark
inline const QColor sky { 0xE4, 0xEE, 0xFA }; // pale blue behind pictograms
inline const QColor mist { 0xD3, 0xE2, 0xF6 }; // secondary text on the dark panels
inline const QColor teal { 0x17, 0x9C, 0x85 }; // the one accent: the Q's tail, net pay, ticks
inline const QColor ink { 0x1C, 0x28, 0x37 }; // body text on white
inline const QColor muted { 0x5B, 0x68, 0x79 }; // secondary text on white
inline const QColor rule { 0xCB, 0xD5, 0xE2 }; // hairlines and card borders
inline const QColor paper { 0xF4, 0xF7, 0xFB }; // card surfaces
inline const QColor white { 0xFF, 0xFF, 0xFF };
} // namespace palette

// Liberation Sans (metric twin of the usual office sans) at an exact pixel size.
QFont brandFont(qreal pixelSize, QFont::Weight weight = QFont::Normal, qreal letterSpacing = 0);

// A painter with antialiasing on, for every picture.
void prepare(QPainter& painter);

// The Quorix mark: a rounded square holding a ring with a teal tail (a Q). On a dark
// background the square is white and the ring blue; elsewhere the square is blue.
void drawMark(QPainter& painter, const QRectF& box, bool onDark);

// The navy-to-blue diagonal shared by the panels and the calendar header.
QLinearGradient panelGradient(const QRectF& box);

// The blue panel of the banners: a diagonal navy-to-blue gradient with faint rings at the right.
void drawPanel(QPainter& painter, const QRectF& box, qreal radius);

// A soft shadow under a rounded rectangle, built from a few translucent layers.
void drawShadow(QPainter& painter, const QRectF& box, qreal radius, int depth);

// A teal tick, for lists and seals; `box` is the square it fills.
void drawTick(QPainter& painter, const QRectF& box, const QColor& colour, qreal width);

// Text with its baseline at `origin`; returns its advance so callers can chain pieces.
qreal drawTextAt(QPainter& painter, QPointF origin, const QString& text, const QFont& font,
    const QColor& colour);

/*
 * Drawing helpers shared by the picture generator: a fixed font, painter setup, the mark, panels,
 * shadows, ticks and text that can be chained. Every drawing function saves and restores the
 * painter, so the caller's pen, brush and clip survive the call.
 */
#include "brand.h"

#include <QFontMetricsF>
#include <QPainterPath>

using namespace Qt::StringLiterals;

QFont brandFont(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    QFont font(u"Liberation Sans"_s);
    // The size is rounded to a whole pixel, so 12.6 becomes 13.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // With zero, the font keeps its default spacing.
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

void prepare(QPainter& painter)
{
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void drawMark(QPainter& painter, const QRectF& box, bool onDark)
{
    painter.save();
    // All proportions come from the width only, so the box is meant to be square.
    const qreal s = box.width();
    if (onDark) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::white);
    } else {
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0, palette::blue);
        fill.setColorAt(1, palette::navy);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
    }
    // For a 100-pixel box the corners have radius 24, the ring radius 24.5 and the strokes are 12
    // wide.
    painter.drawRoundedRect(box, s * 0.24, s * 0.24);

    // The tail starts inside the ring and crosses it, as a Q's does (not a lens's handle).
    const QPointF centre = box.topLeft() + QPointF(s * 0.48, s * 0.47);
    const qreal radius = s * 0.245;
    const qreal stroke = s * 0.12;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(onDark ? palette::blue : palette::white, stroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(centre, radius, radius);

    QPainterPath tail;
    // The tail runs along the diagonal from 0.28r to 1.12r on each axis, about 0.40r to 1.58r from
    // the centre, so it starts inside the ring (radius r) and ends outside it.
    tail.moveTo(centre + QPointF(radius * 0.28, radius * 0.28));
    tail.lineTo(centre + QPointF(radius * 1.12, radius * 1.12));
    // Drawn after the ring so the teal stroke lies on top where the two cross.
    painter.setPen(QPen(palette::teal, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
    painter.restore();
}

QLinearGradient panelGradient(const QRectF& box)
{
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, palette::navy);
    fill.setColorAt(1, palette::blue);
    return fill;
}

void drawPanel(QPainter& painter, const QRectF& box, qreal radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(panelGradient(box));
    painter.drawRoundedRect(box, radius, radius);

    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    // The rings are clipped to the same rounded shape as the fill, so they cannot spill past its
    // corners.
    painter.setClipPath(clip);
    // The rings are centred 0.35 heights in from the right edge and 0.2 heights down; for a height
    // of 100 their radii are 32, 64, 96 and 128.
    const QPointF centre(box.right() - box.height() * 0.35, box.top() + box.height() * 0.2);
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 4; ++i) {
        QColor ring = palette::white;
        // Each ring is white at alpha 14 of 255, so it only faintly lightens the gradient.
        ring.setAlpha(14);
        painter.setPen(QPen(ring, box.height() * 0.06));
        const qreal r = box.height() * 0.32 * i;
        painter.drawEllipse(centre, r, r);
    }
    painter.restore();
}

void drawShadow(QPainter& painter, const QRectF& box, qreal radius, int depth)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // Layers are drawn from the largest inwards; every step widens by 0.6 on each side and adds
    // 1.0 below, shifted down 0.5. With depth 3 the outer layer is 1.8 wider per side and 4.5
    // lower at the bottom. The alpha-10 layers overlap, so the shade is darkest next to the box.
    for (int i = depth; i >= 1; --i) {
        QColor shade = palette::navy;
        shade.setAlpha(10);
        const QRectF layer = box.adjusted(-i * 0.6, 0, i * 0.6, i * 1.0).translated(0, i * 0.5);
        painter.setBrush(shade);
        painter.drawRoundedRect(layer, radius + i * 0.5, radius + i * 0.5);
    }
    painter.restore();
}

void drawTick(QPainter& painter, const QRectF& box, const QColor& colour, qreal width)
{
    painter.save();
    QPainterPath tick;
    // The tick's three points are fixed fractions of the box: a short stroke down to (0.42, 0.76),
    // then a longer one up to the right.
    tick.moveTo(box.left() + box.width() * 0.18, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.76);
    tick.lineTo(box.left() + box.width() * 0.84, box.top() + box.height() * 0.28);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.restore();
}

qreal drawTextAt(
    QPainter& painter, QPointF origin, const QString& text, const QFont& font, const QColor& colour)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(origin, text);
    painter.restore();
    // The width is measured from the font alone, so the next piece can start at origin.x() plus
    // this value.
    return QFontMetricsF(font).horizontalAdvance(text);
}

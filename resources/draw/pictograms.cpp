/*
 * Draws the five module pictograms on a 32 by 32 grid. drawPictogram maps that grid onto the
 * caller's box and hands off to one private drawing function per Pictogram value. Those functions
 * share the outline pen and the folded-sheet helpers, and they set pen and brush freely because
 * drawPictogram's save and restore undo every change. All coordinates inside them are grid units,
 * not pixels.
 */
#include "pictograms.h"

#include "brand.h"

#include <QPainterPath>
#include <QTransform>

namespace {

// Every pictogram shares these strokes so the five buttons look drawn by one hand.
QPen outline(qreal width = 2.0)
{
    // Round caps and joins keep line ends and corners soft at every size the grid is scaled to.
    return QPen(palette::navy, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with its top-right corner folded.
QPainterPath foldedSheet(const QRectF& r, qreal fold)
{
    // The top edge stops `fold` short of the right, cuts diagonally down, then follows the right,
    // bottom and left edges back; for (4.5, 7.5, 18, 22) with fold 5 the cut runs from (17.5, 7.5)
    // to (22.5, 12.5).
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    return sheet;
}

void drawFold(QPainter& p, const QRectF& r, qreal fold)
{
    // The crease is an open L from the cut's top end straight down, then across to its lower end.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(1.6));
    p.drawPath(corner);
}

// Each pair is (y, right end); every line starts at the same `left`.
void textLines(QPainter& p, qreal left, std::initializer_list<std::pair<qreal, qreal>> lines)
{
    p.setPen(QPen(palette::navy, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [y, right] : lines)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

void tables(QPainter& p)
{
    // A register sheet with a blue header row, and a person in front of it.
    const QRectF sheet(3, 4, 21, 22);
    QPainterPath body;
    body.addRoundedRect(sheet, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::white);
    p.drawPath(body);
    p.save();
    // Clipping to the rounded body keeps the square header from covering its corners; restore
    // removes the clip before the rules are drawn.
    p.setClipPath(body);
    p.setBrush(palette::blue);
    p.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 6));
    p.restore();
    p.setPen(outline(1.4));
    p.drawLine(QPointF(sheet.left(), 15.5), QPointF(sheet.right(), 15.5));
    p.drawLine(QPointF(sheet.left(), 21), QPointF(sheet.right(), 21));
    p.drawLine(QPointF(10.5, sheet.top() + 6), QPointF(10.5, sheet.bottom()));
    p.setBrush(Qt::NoBrush);
    p.setPen(outline());
    // The outline is stroked last so it lies over the header and the rules.
    p.drawPath(body);

    QPainterPath person;
    person.addEllipse(QPointF(24, 17.5), 3.8, 3.8);
    QPainterPath shoulders;
    shoulders.moveTo(16.5, 30);
    shoulders.cubicTo(16.5, 24, 19.5, 22.5, 24, 22.5);
    shoulders.cubicTo(28.5, 22.5, 31.5, 24, 31.5, 30);
    shoulders.closeSubpath();
    // Uniting head and shoulders gives one outline, so the white pen draws no seam between them
    // and only separates the person from the sheet it overlaps.
    person = person.united(shoulders);
    p.setPen(QPen(palette::white, 2.2));
    p.setBrush(palette::teal);
    p.drawPath(person);
}

void payroll(QPainter& p)
{
    // A calculator: the pay is entered and computed here.
    const QRectF body(7, 2.5, 18, 27);
    p.setPen(outline());
    p.setBrush(palette::white);
    p.drawRoundedRect(body, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::teal);
    p.drawRoundedRect(QRectF(10.5, 6, 11, 6.5), 1.2, 1.2);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Only the bottom-right key, the equals key, is teal.
            const bool equals = row == 2 && col == 2;
            p.setBrush(equals ? palette::teal : palette::navy);
            // Keys are 3 units square, 4.2 apart across and 4.3 down: columns start at 10.3, 14.5
            // and 18.7.
            p.drawRoundedRect(QRectF(10.3 + col * 4.2, 15.5 + row * 4.3, 3, 3), 0.7, 0.7);
        }
    }
}

void reports(QPainter& p)
{
    // Two printed pages: the payslips and journals of the month, net pay in teal.
    const QRectF back(10, 2.5, 17, 22);
    p.setPen(outline(1.6));
    p.setBrush(palette::sky);
    p.drawRoundedRect(back, 1.5, 1.5);

    const QRectF front(4.5, 7.5, 18, 22);
    p.setPen(outline());
    p.setBrush(palette::white);
    p.drawPath(foldedSheet(front, 5));
    drawFold(p, front, 5);
    textLines(p, 8, { { 14.5, 15.5 }, { 18, 19 }, { 21.5, 17 } });
    // The thicker teal rule under the lines is the net pay.
    p.setPen(QPen(palette::teal, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 25.5), QPointF(19, 25.5));
}

void annual(QPainter& p)
{
    // The declaration form with the seal of a filed return.
    const QRectF form(4, 2.5, 19, 25);
    p.setPen(outline());
    p.setBrush(palette::white);
    p.drawPath(foldedSheet(form, 5.5));
    drawFold(p, form, 5.5);
    textLines(p, 7.5, { { 10.5, 15 }, { 14.5, 19.5 }, { 18.5, 14 } });

    const QPointF centre(22.5, 22.5);
    // The white pen rims the seal where it overlaps the form.
    p.setPen(QPen(palette::white, 2));
    p.setBrush(palette::teal);
    p.drawEllipse(centre, 7.5, 7.5);
    // The tick's square runs from 18.1 to 26.9 across and 18.3 to 27.1 down: centred across and
    // 0.2 below the seal's centre.
    drawTick(p, QRectF(centre.x() - 4.4, centre.y() - 4.2, 8.8, 8.8), palette::white, 2);
}

void settings(QPainter& p)
{
    // A gear with a teal hub.
    const QPointF centre(16, 16);
    QPainterPath gear;
    gear.addEllipse(centre, 9.5, 9.5);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // A tooth spans -13 to -7 from the centre, so it overlaps the 9.5 rim by 2.5 and fuses
        // with it in the union; eight of them at 45 degrees close the circle.
        tooth.addRoundedRect(QRectF(-2.6, -13, 5.2, 6), 1.2, 1.2);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(i * 45.0);
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(centre, 4.6, 4.6);
    // The hole is cut after the teeth are joined so nothing fills it again; the 2.6 hub inside the
    // 4.6 hole leaves a gap of 2 all round.
    gear = gear.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::navy);
    p.drawPath(gear);
    p.setBrush(palette::teal);
    p.drawEllipse(centre, 2.6, 2.6);
}

} // namespace

void drawPictogram(QPainter& painter, Pictogram which, const QRectF& box)
{
    painter.save();
    painter.translate(box.topLeft());
    // Each axis is scaled on its own, so a 64 by 48 box stretches the grid by 2 across and 1.5
    // down.
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    // A value with no case draws nothing.
    switch (which) {
    case Pictogram::Tables:
        tables(painter);
        break;
    case Pictogram::Payroll:
        payroll(painter);
        break;
    case Pictogram::Reports:
        reports(painter);
        break;
    case Pictogram::Annual:
        annual(painter);
        break;
    case Pictogram::Settings:
        settings(painter);
        break;
    }
    painter.restore();
}

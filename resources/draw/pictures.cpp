/*
 * Renders each fixed picture of the program into a QImage with QPainter: the banners of the main
 * window, the period dialog and the setup program, the module picture buttons, the application
 * icon and the printed letterhead. Each public function makes a canvas of its exact pixel size and
 * calls prepare on a painter over it. It then lays out shapes and text at hard-coded coordinates
 * with the shared brand helpers for panels, marks, shadows, fonts and palette colours. The helpers
 * in the anonymous namespace supply the canvas, text aligned to a right edge or a centre, and the
 * payslip card drawn inside the main banner.
 */
#include "pictures.h"

#include "brand.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Opaque pictures are stored without an alpha channel; only the icon keeps one.
QImage canvas(int width, int height, const QColor& background)
{
    // Only a fully opaque background gets the format without alpha; Qt::transparent, as in
    // applicationIcon, or any partly transparent colour gets premultiplied ARGB so the corners
    // stay see-through.
    QImage image(width, height,
        background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

void drawRight(QPainter& p, qreal right, qreal baseline, const QString& text, const QFont& font,
    const QColor& colour)
{
    // Right-aligns by measuring the text's advance in this font and starting it that far left of
    // the edge. An empty string measures 0, which is how the blank gain or deduction cells of the
    // payslip are handled.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    drawTextAt(p, QPointF(right - width, baseline), text, font, colour);
}

void drawCentred(QPainter& p, qreal centre, qreal baseline, const QString& text, const QFont& font,
    const QColor& colour)
{
    // Starts the text half its advance left of the centre, so it is centred on that x in any font.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    drawTextAt(p, QPointF(centre - width / 2, baseline), text, font, colour);
}

// A white payslip on the main banner, its figures worked out with the delivered rubrics and
// IRG scale so an accountant reading it finds nothing odd.
void drawPayslipCard(QPainter& p, const QRectF& card)
{
    // The shadow goes first so the white card is painted over it.
    drawShadow(p, card, 12, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::white);
    p.drawRoundedRect(card, 12, 12);

    // Three anchors: labels start 20 in from the left edge, gains are right-aligned 100 from the
    // right edge and deductions 20 from it. For the card at x 640 and 320 wide in mainBanner,
    // labels start at 660, gains end at 860 and deductions end at 940.
    const qreal left = card.left() + 20;
    const qreal gains = card.right() - 100;
    const qreal deductions = card.right() - 20;
    drawTextAt(p, { left, card.top() + 32 }, u"BULLETIN DE PAIE"_s, brandFont(14, QFont::Bold, 1.2),
        palette::navy);
    drawRight(p, deductions, card.top() + 32, u"Matricule 0007"_s, brandFont(12), palette::muted);

    const QFont heading = brandFont(11, QFont::Bold);
    const qreal headingLine = card.top() + 58;
    drawTextAt(p, { left, headingLine }, u"Rubrique"_s, heading, palette::muted);
    drawRight(p, gains, headingLine, u"Gains"_s, heading, palette::muted);
    drawRight(p, deductions, headingLine, u"Retenues"_s, heading, palette::muted);
    p.setPen(QPen(palette::rule, 1));
    p.drawLine(QPointF(left, headingLine + 7.5), QPointF(deductions, headingLine + 7.5));

    struct Line {
        QString label, gain, deduction;
    };
    // The figures agree with each other. Gains are 52 000 + 5 200 + 3 300 + 2 200 = 62 700. The
    // social-security line is 9 % of base plus experience: 57 200 × 0.09 = 5 148. The net drawn
    // below is 62 700 − 5 148 − 7 839 = 49 713, so changing one amount means changing the net too.
    const Line lines[] = {
        { u"Salaire de base"_s, u"52 000.00"_s, {} },
        { u"Prime d'expérience"_s, u"5 200.00"_s, {} },
        { u"Indemnité de panier"_s, u"3 300.00"_s, {} },
        { u"Indemnité de transport"_s, u"2 200.00"_s, {} },
        { u"Retenue S.S. 9 %"_s, {}, u"5 148.00"_s },
        { u"IRG"_s, {}, u"7 839.00"_s },
    };
    const QFont text = brandFont(12.5);
    // Rows start 27 under the heading and are 20 apart. After the six rows y is headingLine + 147,
    // which is card.top() + 205.
    qreal y = headingLine + 27;
    for (const Line& line : lines) {
        drawTextAt(p, { left, y }, line.label, text, palette::ink);
        drawRight(p, gains, y, line.gain, text, palette::ink);
        drawRight(p, deductions, y, line.deduction, text, palette::ink);
        y += 20;
    }

    // The teal net band starts 8 above the next free baseline and is 30 high. For the 238-high
    // card it ends at card.top() + 227, 11 above the bottom, so one more payslip row would push it
    // past the card.
    const QRectF net(left - 8, y - 8, deductions - left + 16, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::teal);
    p.drawRoundedRect(net, 6, 6);
    drawTextAt(p, { left + 4, net.bottom() - 10 }, u"NET À PAYER"_s,
        brandFont(13, QFont::Bold, 0.6), palette::white);
    drawRight(p, deductions - 4, net.bottom() - 10, u"49 713.00 DA"_s, brandFont(14, QFont::Bold),
        palette::white);
}

} // namespace

QImage periodBanner()
{
    // The panel stops 4 short of the 203 height, and a teal strip fills rows 199 to 203.
    QImage image = canvas(519, 203, palette::white);
    QPainter p(&image);
    prepare(p);
    drawPanel(p, QRectF(0, 0, 519, 199), 0);
    p.fillRect(QRectF(0, 199, 519, 4), palette::teal);

    drawMark(p, QRectF(30, 30, 56, 56), true);
    drawTextAt(p, { 100, 73 }, u"Quorix"_s, brandFont(40, QFont::Bold), palette::white);
    drawTextAt(p, { 32, 134 }, u"Ouverture de la période de paye"_s, brandFont(22), palette::white);
    drawTextAt(p, { 32, 163 }, u"Choisissez le mois et l'année de la paye, puis validez."_s,
        brandFont(14), palette::mist);
    return image;
}

QImage periodSide()
{
    QImage image = canvas(168, 171, palette::white);
    QPainter p(&image);
    prepare(p);

    // A month sheet: the week starts on Sunday and Friday and Saturday are the weekend.
    const QRectF card(14, 16, 140, 144);
    drawShadow(p, card, 10, 4);
    p.setPen(QPen(palette::rule, 1));
    p.setBrush(palette::white);
    p.drawRoundedRect(card, 10, 10);

    // The header gradient is clipped to the card's rounded outline so its top corners follow the
    // card's radius instead of showing square.
    QPainterPath body;
    body.addRoundedRect(card, 10, 10);
    const QRectF header(card.left(), card.top(), card.width(), 32);
    p.save();
    p.setClipPath(body);
    p.fillRect(header, panelGradient(header));
    p.restore();
    drawCentred(p, card.center().x(), header.top() + 22, u"MOIS DE PAYE"_s,
        brandFont(12, QFont::Bold, 1.0), palette::white);

    // Two binding rings straddle the card's top edge, 32 in from each side; the white pen
    // separates them from the header.
    for (const qreal x : { card.left() + 32, card.right() - 32 }) {
        p.setPen(QPen(palette::white, 2));
        p.setBrush(palette::ink);
        p.drawRoundedRect(QRectF(x - 3.5, card.top() - 8, 7, 15), 3.5, 3.5);
    }

    // Seven columns share the card width less 6 on each side: (140 − 12) / 7 ≈ 18.29 units each,
    // starting at x = 20.
    const qreal column = (card.width() - 12) / 7;
    const qreal left = card.left() + 6;
    const QString days[] = { u"D"_s, u"L"_s, u"M"_s, u"M"_s, u"J"_s, u"V"_s, u"S"_s };
    const QFont dayFont = brandFont(10, QFont::Bold);
    // Column 0 is Sunday (D); columns 5 and 6, V and S, are drawn teal as the weekend.
    for (int i = 0; i < 7; ++i)
        drawCentred(p, left + column * (i + 0.5), header.bottom() + 15, days[i], dayFont,
            i >= 5 ? palette::teal : palette::muted);

    const QFont dateFont = brandFont(10.5);
    const int firstColumn = 3; // the 1st falls on a Wednesday
    const int payday = 26;
    const qreal rowHeight = 17;
    const qreal firstRow = header.bottom() + 34;
    // Day d goes to cell 3 + d − 1, in column cell % 7 and row cell / 7. Day 1 is cell 3, column
    // 3, a Wednesday. Day 26 is cell 28, column 0, row 4, at baseline 82 + 4 × 17 = 150, which is
    // 10 above the card's bottom at 160. The 30 days fill rows 0 to 4.
    for (int day = 1; day <= 30; ++day) {
        const int cell = firstColumn + day - 1;
        const qreal cx = left + column * (cell % 7 + 0.5);
        const qreal baseline = firstRow + rowHeight * (cell / 7);
        // The disc is drawn before the number so the white payday digits land on it; its centre is
        // raised 4 above the baseline so it surrounds the digits.
        if (day == payday) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette::teal);
            p.drawEllipse(QPointF(cx, baseline - 4), 8.5, 8.5);
        }
        const QColor colour = day == payday ? palette::white
            : cell % 7 >= 5                 ? palette::muted
                                            : palette::ink;
        drawCentred(p, cx, baseline, QString::number(day),
            day == payday ? brandFont(10.5, QFont::Bold) : dateFont, colour);
    }
    return image;
}

QImage mainBanner()
{
    // The panel covers the top 326 rows; the white strip below it holds the invitation line.
    QImage image = canvas(1060, 388, palette::white);
    QPainter p(&image);
    prepare(p);
    const QRectF panel(0, 0, 1060, 326);
    drawPanel(p, panel, 18);

    drawMark(p, QRectF(58, 42, 84, 84), true);
    drawTextAt(p, { 164, 106 }, u"Quorix"_s, brandFont(64, QFont::Bold), palette::white);
    drawTextAt(p, { 60, 176 }, u"Gestion de la paye du personnel"_s, brandFont(28), palette::mist);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::teal);
    p.drawRoundedRect(QRectF(60, 192, 56, 4), 2, 2);

    const QString features[] = {
        u"Rubriques, personnel et éléments de paye"_s,
        u"Calcul de la paye, bulletins et états mensuels"_s,
        u"Déclarations annuelles (DAS), IRG et sécurité sociale"_s,
    };
    // Each feature line sits 27 under the previous one, and its tick box starts 15 above the
    // baseline to line up with the text.
    qreal y = 230;
    for (const QString& feature : features) {
        drawTick(p, QRectF(58, y - 15, 18, 18), palette::teal, 3);
        drawTextAt(p, { 86, y }, feature, brandFont(17), palette::white);
        y += 27;
    }

    // A second payslip peeks out behind the first: the whole staff is paid at once.
    QColor glass = palette::white;
    // At alpha 40 the white shows as a pale pane on the panel, 18 right of and 18 above the card
    // drawn next, which covers its lower left.
    glass.setAlpha(40);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(658, 30, 320, 238), 12, 12);
    drawPayslipCard(p, QRectF(640, 48, 320, 238));

    // The picture buttons sit right under the banner: invite the operator to pick one.
    const QFont invite = brandFont(15);
    const QString text = u"Choisissez un module"_s;
    // Half the measured width places the two side rules: each starts 18 clear of the text and is
    // 132 long, symmetric about x = 530, the middle of the 1060-wide banner.
    const qreal half = QFontMetricsF(invite).horizontalAdvance(text) / 2;
    drawCentred(p, 530, 368, text, invite, palette::muted);
    p.setPen(QPen(palette::rule, 1));
    p.drawLine(QPointF(530 - half - 150, 363.5), QPointF(530 - half - 18, 363.5));
    p.drawLine(QPointF(530 + half + 18, 363.5), QPointF(530 + half + 150, 363.5));
    return image;
}

QImage setupBanner()
{
    QImage image = canvas(607, 163, palette::white);
    QPainter p(&image);
    prepare(p);
    // As in periodBanner, a panel 159 high plus a 4-unit teal strip makes up the 163 height.
    drawPanel(p, QRectF(0, 0, 607, 159), 0);
    p.fillRect(QRectF(0, 159, 607, 4), palette::teal);

    drawMark(p, QRectF(30, 26, 52, 52), true);
    drawTextAt(p, { 96, 66 }, u"Quorix"_s, brandFont(38, QFont::Bold), palette::white);
    drawTextAt(p, { 32, 111 }, u"Installation du logiciel"_s, brandFont(22), palette::white);
    drawTextAt(p, { 32, 138 }, u"Gestion de la paye du personnel"_s, brandFont(14), palette::mist);

    // A folder receiving the program, with the copy under way beneath it.
    const QRectF card(428, 24, 148, 112);
    drawShadow(p, card, 12, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::white);
    p.drawRoundedRect(card, 12, 12);

    const QRectF folder(card.left() + 34, card.top() + 34, 80, 48);
    // The back of the folder carries its tab: a 28-wide edge 8 above the body, a slope over 6 down
    // to the body's top, then the full rectangle. The lighter front, drawn next from 8 lower,
    // covers all of it but the tab and a strip under it.
    QPainterPath back;
    back.moveTo(folder.left(), folder.top() - 8);
    back.lineTo(folder.left() + 28, folder.top() - 8);
    back.lineTo(folder.left() + 34, folder.top());
    back.lineTo(folder.right(), folder.top());
    back.lineTo(folder.right(), folder.bottom());
    back.lineTo(folder.left(), folder.bottom());
    back.closeSubpath();
    p.setBrush(palette::navy);
    p.drawPath(back);
    p.setBrush(palette::blue);
    p.drawRoundedRect(folder.adjusted(0, 8, 0, 0), 4, 4);

    const qreal arrowX = folder.center().x();
    // A downward arrow runs from 12 under the card's top to 24 into the folder, its head two
    // strokes reaching 11 to each side; round caps and joins soften the 6-wide pen.
    p.setPen(QPen(palette::teal, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(arrowX, card.top() + 12), QPointF(arrowX, folder.top() + 24));
    p.drawPolyline(QPolygonF({ QPointF(arrowX - 11, folder.top() + 13),
        QPointF(arrowX, folder.top() + 24), QPointF(arrowX + 11, folder.top() + 13) }));

    // The progress bar is a sky track 22 in from each side of the card, with its first 62 % filled
    // in teal.
    const QRectF bar(card.left() + 22, card.bottom() - 20, card.width() - 44, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::sky);
    p.drawRoundedRect(bar, 3.5, 3.5);
    p.setBrush(palette::teal);
    p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * 0.62, bar.height()), 3.5, 3.5);
    return image;
}

QImage moduleButton(Pictogram which, const QString& title, const QString& subtitle)
{
    QImage image = canvas(162, 75, palette::white);
    QPainter p(&image);
    prepare(p);

    // The card runs from 4.5 to 157.5 across and 4.5 to 68.5 down in the 162 × 75 image, leaving
    // room for the shadow.
    const QRectF card(4.5, 4.5, 153, 64);
    drawShadow(p, card, 9, 3);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, palette::white);
    fill.setColorAt(1, palette::paper);
    p.setPen(QPen(palette::rule, 1));
    p.setBrush(fill);
    p.drawRoundedRect(card, 9, 9);

    // The disc centre is at (26.5, 36.5) with radius 17.5; the pictogram fills a 26-unit square
    // centred on it.
    const QPointF disc(card.left() + 22, card.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(palette::sky);
    p.drawEllipse(disc, 17.5, 17.5);
    drawPictogram(p, which, QRectF(disc.x() - 13, disc.y() - 13, 26, 26));

    const qreal textLeft = card.left() + 45;
    // The text column starts 45 into the card and stops 4 short of its right edge, 104 units wide
    // for this card.
    const QRectF text(textLeft, card.top(), card.right() - 4 - textLeft, card.height());
    const QFont titleFont = brandFont(13, QFont::Bold);
    const QFont subtitleFont = brandFont(11);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Both boxes are measured with word wrap in the same width, so a long title or subtitle can
    // take several lines. The pair is then centred vertically as one block with a 2-unit gap: a
    // 16-high title and a 14-high subtitle give top = 36.5 − 32 / 2 = 20.5.
    const QRectF titleBox = QFontMetricsF(titleFont).boundingRect(text, flags, title);
    const QRectF subtitleBox = QFontMetricsF(subtitleFont).boundingRect(text, flags, subtitle);
    const qreal gap = 2;
    const qreal top = text.center().y() - (titleBox.height() + gap + subtitleBox.height()) / 2;
    p.setFont(titleFont);
    p.setPen(palette::navy);
    p.drawText(QRectF(text.left(), top, text.width(), titleBox.height()), flags, title);
    p.setFont(subtitleFont);
    p.setPen(palette::muted);
    p.drawText(
        QRectF(text.left(), top + titleBox.height() + gap, text.width(), subtitleBox.height()),
        flags, subtitle);
    return image;
}

QImage applicationIcon()
{
    QImage image = canvas(64, 64, Qt::transparent);
    QPainter p(&image);
    prepare(p);
    // Leaves a 2-unit margin around the mark on each side of the 64-unit icon.
    drawMark(p, QRectF(2, 2, 60, 60), false);
    return image;
}

QImage letterhead()
{
    // The prints stretch the letterhead to 19.4 x 3.5 layout units, where a vertical unit is
    // 21/29.7 of a horizontal one: 1.34 times wider than the picture. Drawing it squeezed by
    // that factor makes the mark round and the letters upright on paper.
    constexpr int width = 947;
    constexpr int height = 162;
    // Worked through: the printed ratio is (19.4 / 21) / (3.5 / 29.7) ≈ 7.84 and the picture's own
    // ratio is 947 / 162 ≈ 5.85. That gives squeeze ≈ 0.746 and a logical width of 947 / 0.746 ≈
    // 1270 units.
    const qreal printedRatio = (19.4 / 21.0) / (3.5 / 29.7);
    const qreal squeeze = (qreal(width) / height) / printedRatio;
    const qreal logicalWidth = width / squeeze;

    QImage image = canvas(width, height, palette::white);
    QPainter p(&image);
    prepare(p);
    // From here every x is in logical units, multiplied by squeeze to reach pixels, while y is
    // unchanged; positions measured from the right must use logicalWidth, not width.
    p.scale(squeeze, 1);

    // The right-hand lines share the baselines of the name and the tagline.
    const qreal nameLine = 80;
    const qreal taglineLine = 110;
    drawMark(p, QRectF(36, 34, 78, 78), false);
    drawTextAt(p, { 134, nameLine }, u"Quorix"_s, brandFont(54, QFont::Bold), palette::navy);
    drawTextAt(p, { 136, taglineLine }, u"Gestion de la paye du personnel"_s, brandFont(21),
        palette::muted);

    // Ends 40 short of the logical right edge, the same end as the navy rule below, which runs
    // from 36 for logicalWidth − 76 units.
    const qreal right = logicalWidth - 40;
    drawRight(
        p, right, nameLine, u"DOCUMENT DE PAYE"_s, brandFont(18, QFont::Bold, 2.0), palette::navy);
    drawRight(p, right, taglineLine, u"Confidentiel, réservé à l'employeur"_s, brandFont(16),
        palette::muted);

    p.fillRect(QRectF(36, 136, logicalWidth - 76, 3), palette::navy);
    // The teal accent is painted over the first 180 units of the navy rule.
    p.fillRect(QRectF(36, 136, 180, 3), palette::teal);
    return image;
}

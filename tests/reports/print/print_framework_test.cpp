/*
 * Tests the printing layer from unit conversion up to a whole job. PageUnits turns layout
 * centimetres into device pixels, and Printout draws through a surface in those units.
 * RecordingSurface captures each drawing so exact coordinates can be checked, a QImage painter
 * gives real font metrics, and a PDF file stands for a full job. printDocument runs the print
 * dialog, calls the drawing callback with a Printout and returns the page count.
 */
#include "reports/journal_print.h"
#include "reports/painter_surface.h"
#include "reports/print_job.h"
#include "reports/printout.h"
#include "shell/dialogs.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Drawing = RecordingSurface::Drawing;

namespace {

// A 600-dpi laser printer's A4 printable area.
constexpr int W = 4800;
constexpr int H = 6850;

} // namespace

TEST(PrintUnits, ConvertLayoutCentimetresByThePrintableWidth)
{
    const PageUnits units { W };
    struct Case {
        float value;
        int x;
        int y;
    };
    // Each expected value is the centimetres times the width over 21 for x and over 29.7 for y,
    // rounded; for 1 cm, 4800 / 21 = 228.57 gives 229 and 4800 / 29.7 = 161.6 gives 162, and
    // negative values round the same way.
    const Case cases[] = {
        { 1, 229, 162 },
        { 0.18f, 41, 29 },
        { 0.6f, 137, 97 },
        { 25, 5714, 4040 },
        { 19.4f, 4434, 3135 },
        { 3.5f, 800, 566 },
        { 0.2f, 46, 32 },
        { -0.4f, -91, -65 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(units.PageX(c.value), c.x) << c.value;
        EXPECT_EQ(units.PageY(c.value), c.y) << c.value;
    }
    // Halves go to the even neighbour.
    const PageUnits halves { 21 };
    EXPECT_EQ(halves.PageX(0.5f), 0);
    EXPECT_EQ(halves.PageX(1.5f), 2);
    EXPECT_EQ(halves.PageX(2.5f), 2);
    EXPECT_EQ(halves.PageX(-1.5f), -2);
}

TEST(PrintFramework, BannerIsTheLetterheadScaledUnderTheTopEdge)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    out.DrawBanner();
    ASSERT_EQ(surface.drawings().size(), 1u);
    const Drawing& banner = surface.drawings()[0];
    EXPECT_EQ(banner.kind, Drawing::Picture);
    // These are PageX(1), PageY(0.2), PageX(19.4) and PageY(3.5) from the table above: 1 cm in,
    // 0.2 cm down, 19.4 cm wide and 3.5 cm high.
    EXPECT_EQ(std::tuple(banner.x, banner.y, banner.width, banner.height),
        std::tuple(229, 32, 4434, 566));
}

TEST(PrintFramework, AmountsSitOnAFixedPitchFromTheirRightBoundary)
{
    RecordingSurface surface(W, H);
    Printout out(surface);
    out.DrawAmountRight(u"1 234.50"_s, 3000, 700, ReportFont::ListText);
    out.DrawAmountRight(QString(), 3000, 800, ReportFont::ListText);

    // Characters come one at a time from the last, on a 41-pixel pitch that equals PageX(0.18):
    // '0' sits at the 3000 boundary, '5' at 2959, and so on leftwards, the space included.
    const std::vector<Drawing> texts = surface.texts();
    const std::pair<QString, int> expected[]
        = { { u"0"_s, 3000 }, { u"5"_s, 2959 }, { u"."_s, 2918 }, { u"4"_s, 2877 },
              { u"3"_s, 2836 }, { u"2"_s, 2795 }, { u" "_s, 2754 }, { u"1"_s, 2713 } };
    ASSERT_EQ(texts.size(), std::size(expected)); // the empty amount draws nothing
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].first);
        EXPECT_EQ(texts[i].x, expected[i].second) << i;
        EXPECT_EQ(texts[i].y, 700);
        EXPECT_EQ(texts[i].back, ink::white);
    }
}

TEST(PrintFramework, ListTextIsSixtySevenPrinterPixelsHighOnA600DpiPage)
{
    const ReportFonts fonts = LoadReportFonts(PageUnits { W });
    const FontSpec& listText = fonts[size_t(ReportFont::ListText)];
    EXPECT_EQ(listText.pointSize, 50);
    EXPECT_EQ(listText.pixelSize(), 67);

    // On a real 600-dpi device the size must stay 67 pixels, not 50 points of 600 dpi: the
    // opaque cell painted under a text is one line of that font high.
    QImage page(2000, 600, QImage::Format_RGB32);
    // 23622 dots per metre is 600 dots per inch.
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    page.fill(Qt::black);
    QPainter painter(&page);
    PainterSurface surface(painter, nullptr);
    surface.drawText(100, 100, u"Éé MARS 2023"_s, listText, ink::black, ink::white);
    EXPECT_EQ(painter.fontInfo().pixelSize(), 67);
    painter.end();
    // Scans column 110 of the black page for the white cell painted behind the glyphs; its first
    // row must be the given y, and it must be at least one 67-pixel line high.
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (page.pixelColor(110, y) == Qt::white) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    EXPECT_EQ(top, 100);
    EXPECT_GE(bottom - top + 1, 67);
    EXPECT_LE(bottom - top + 1, 90);
}

TEST(PrintFramework, MissingWindowsFacesAreMappedOntoInstalledOnes)
{
    substituteMissingFaces();
    for (const QString& face : { u"arial"_s, u"verdana"_s, u"ms trebuchet"_s }) {
        const QString family = QFontInfo(QFont(face)).family();
        // An installed face needs no substitute, so only absent faces are checked.
        if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
            continue;
        EXPECT_TRUE(QFont::substitutes(face).contains(family, Qt::CaseInsensitive))
            << face.toStdString() << " -> " << family.toStdString();
    }
    if (QFontDatabase::families().contains(u"Liberation Sans"_s)) {
        EXPECT_EQ(QFontInfo(QFont(u"arial"_s)).family(), u"Liberation Sans"_s);
    }
}

// The job frame: the dialog through the seam, nothing when it is cancelled.
TEST(PrintJob, CancelledDialogPrintsNothing)
{
    RecordingDialogs dialogs;
    bool drawn = false;
    // With nothing queued, RecordingDialogs answers as cancelled, so zero pages come back and the
    // callback never runs.
    EXPECT_EQ(printDocument(dialogs, [&](Printout&) { drawn = true; }), 0);
    EXPECT_FALSE(drawn);
    ASSERT_EQ(dialogs.printRequests().size(), 1u);
    EXPECT_EQ(dialogs.printRequests()[0], u"Print-Doc"_s);
    EXPECT_TRUE(dialogs.entries().empty());
}

TEST(PrintJob, PdfChoiceWritesEveryPageAtTheLaserPrintersWidth)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"doc.pdf"_s);
    RecordingDialogs dialogs;
    // Queues a PDF target so the next print request writes into the temporary directory.
    dialogs.printToPdfNext(path);
    int width = 0;
    const int pages = printDocument(dialogs, [&](Printout& out) {
        width = out.width();
        out.DrawBanner();
        out.text(out.PageX(1), out.PageY(5), u"JOURNAL DE PAIE"_s, ReportFont::ReportTitle);
        out.newPage();
        out.DrawBanner();
    });
    // One newPage between two banners gives two pages, and the layout width stays 4800 on the PDF
    // target.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(width, W);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
}

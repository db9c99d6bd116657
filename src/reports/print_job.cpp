/*
 * Runs a print job. printDocument asks the dialogs for a target and draws either to a PDF writer
 * set up here or to the chosen device. Both paths go through drawOn, which opens a painter, wraps
 * it in a Printout and returns its page count.
 */
#include "print_job.h"

#include "painter_surface.h"
#include "printout.h"
#include "shell/dialogs.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

int drawOn(QPagedPaintDevice& device, const std::function<void(Printout&)>& draw)
{
    // The substitution runs before any font is made, so faces that are not installed are already
    // mapped.
    substituteMissingFaces();
    QPainter painter;
    // When the painter cannot begin, draw is never called and the job counts as 0 pages.
    if (!painter.begin(&device))
        return 0;
    PainterSurface surface(painter, &device);
    Printout out(surface);
    draw(out);
    painter.end();
    // The page count starts at 1, so a job that started reports at least one page.
    return out.pageCount();
}

} // namespace

int printToPdf(const QString& path, const std::function<void(Printout&)>& draw)
{
    QPdfWriter writer(path);
    writer.setTitle(QString::fromUtf16(kPrintJobName));
    writer.setCreator(u"Quorix"_s);
    writer.setResolution(600);
    // Margins of an ordinary laser printer: 8 inches (576 points) of the sheet's 595 are
    // printable.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(9, 10, 10, 10), QPageLayout::Point));
    return drawOn(writer, draw);
}

int printDocument(Dialogs& dialogs, const std::function<void(Printout&)>& draw)
{
    const PrintTarget target = dialogs.choosePrintTarget(QString::fromUtf16(kPrintJobName));
    switch (target.kind) {
    case PrintTarget::Cancelled:
        return 0;
    case PrintTarget::PdfFile:
        return printToPdf(target.pdfPath, draw);
    case PrintTarget::Device:
        // A device target without a device prints nothing.
        return target.device ? drawOn(*target.device, draw) : 0;
    }
    return 0;
}

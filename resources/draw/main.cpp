// quorix-pictures RESOURCES: draws every picture of Quorix into RESOURCES/pictures and
// RESOURCES/print, and the setup program's banner into RESOURCES/setup. Run through
// scripts/draw-pictures; the files it writes are committed.

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

using namespace Qt::StringLiterals;

namespace {

// The fonts come from the Debian packages, loaded by file so no font substitution can change
// the pictures from one machine to the next.
bool loadFonts()
{
    const QString folder = u"/usr/share/fonts/truetype/liberation/"_s;
    for (const QString& file : { u"LiberationSans-Regular.ttf"_s, u"LiberationSans-Bold.ttf"_s }) {
        if (QFontDatabase::addApplicationFont(folder + file) < 0) {
            std::fprintf(stderr, "quorix-pictures: cannot load %s%s (fonts-liberation)\n",
                qPrintable(folder), qPrintable(file));
            return false;
        }
    }
    return true;
}

// Baseline JPEG written with libjpeg, the library that decodes it at run time; full chroma
// resolution keeps the thin coloured rules clean.
bool writeJpeg(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(buffer), qint64(size)) == qint64(size);
    std::free(buffer);
    return written;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorix-pictures RESOURCES_FOLDER\n");
        return 2;
    }
    if (!loadFonts())
        return 1;

    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QString pictures = resources.filePath(u"pictures/"_s);
    const QString print = resources.filePath(u"print/"_s);
    const QString setup = resources.filePath(u"setup/"_s);
    if (!QDir().mkpath(pictures) || !QDir().mkpath(print) || !QDir().mkpath(setup)) {
        std::fprintf(stderr, "quorix-pictures: cannot create the folders in %s\n", argv[1]);
        return 1;
    }

    const std::pair<QString, QImage> files[] = {
        { pictures + u"period_banner.png"_s, periodBanner() },
        { pictures + u"period_side.png"_s, periodSide() },
        { pictures + u"main_banner.png"_s, mainBanner() },
        // Two lines under each caption, echoing the button's tooltip.
        { pictures + u"button_tables.png"_s,
            moduleButton(Pictogram::Tables, u"Tables"_s, u"Rubriques et\npersonnel"_s) },
        { pictures + u"button_payroll.png"_s,
            moduleButton(Pictogram::Payroll, u"Paye mensuelle"_s, u"Mise à jour\net calcul"_s) },
        { pictures + u"button_reports.png"_s,
            moduleButton(
                Pictogram::Reports, u"États mensuels"_s, u"Bulletins de paie\net journaux"_s) },
        { pictures + u"button_annual.png"_s,
            moduleButton(Pictogram::Annual, u"Déclarations"_s, u"Annuelles\net DAS"_s) },
        { pictures + u"button_settings.png"_s,
            moduleButton(Pictogram::Settings, u"Paramètres"_s, u"Employeur et\nconfigurations"_s) },
        { pictures + u"icon.png"_s, applicationIcon() },
        // The setup program carries its banner; Quorix does not.
        { setup + u"setup_banner.png"_s, setupBanner() },
    };
    bool ok = true;
    for (const auto& [path, image] : files) {
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "quorix-pictures: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    if (!writeJpeg(letterhead(), print + u"letterhead.jpg"_s)) {
        std::fprintf(stderr, "quorix-pictures: cannot write %sletterhead.jpg\n", qPrintable(print));
        ok = false;
    }
    return ok ? 0 : 1;
}

#pragma once

#include "page_units.h"

#include <QString>
#include <array>

// The ten fonts of the printed documents.
enum class ReportFont {
    PayslipText,
    PayslipLabel,
    PayslipTitle,
    PayslipLine,
    NetAmount,
    EmployerBlock,
    EmployeeHeading,
    ListText,
    ListAltText,
    ReportTitle,
};

struct FontSpec {
    ReportFont id = ReportFont::ListText;
    QString face; // as written; the system's matching picks the installed face
    int pointSize = 0; // PageY(k) of the job
    bool bold = false;

    // The size is taken as points of a 96-dpi display, so a character is 4/3 of it in
    // printer pixels: its height stays a fixed fraction of the page width on every printer.
    int pixelSize() const { return (pointSize * 96 + 36) / 72; }
};

using ReportFonts = std::array<FontSpec, 10>;

// The fonts of a job whose printable width gives these units.
ReportFonts LoadReportFonts(const PageUnits& units);

// Where the system lacks the faces the documents name, maps each to the nearest installed
// one through Qt's own substitution, whatever the system's font configuration. Idempotent;
// needs the GUI application.
void substituteMissingFaces();

#pragma once

#include <QString>
#include <functional>

class Dialogs;
class Printout;

// The name every print job carries.
inline constexpr char16_t kPrintJobName[] = u"Print-Doc";

// The frame of every print: the print dialog through the seam, then the job, the report fonts
// of the chosen printer and the drawing. Cancelled, or a job that cannot start, prints nothing
// and says nothing. Returns the number of pages printed, 0 when nothing was.
int printDocument(Dialogs& dialogs, const std::function<void(Printout&)>& draw);

// Prints straight to a PDF file: A4 portrait at 600 dpi, a printable width of 4800 pixels.
int printToPdf(const QString& path, const std::function<void(Printout&)>& draw);

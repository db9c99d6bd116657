#pragma once

#include "report_table.h"

#include <QByteArray>
#include <QString>

class Session;
struct Period;

// A list as a French spreadsheet opens it directly: UTF-8 with a byte-order mark, ";" between
// fields, CR LF after each line, the column titles first. Texts stay as shown; the amounts of
// right-aligned columns become plain numbers with a decimal comma and no grouping
// ("1 234.50" -> 1234,50). Rows with no text at all (the separators of the screen) are left
// out; the totals row stays last.
QByteArray csvText(const ReportTable& table);
// Writes csvText to the file; the reason of a failure, empty on success.
QString writeCsv(const ReportTable& table, const QString& path);
// The file name proposed for a document of the period: "journal-2026-03.csv".
QString csvFileName(const QString& document, const Period& period);
// "Exporter…": the file is chosen through the dialog seam, the name proposed; a failed write is
// told. True when the file was written.
bool exportList(Session& session, const ReportTable& table, const QString& proposedName);

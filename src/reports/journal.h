#pragma once

#include "shell/report_table.h"

#include <QString>
#include <optional>

class Session;

// The journal list with its columns and no row.
ReportTable journalColumns();

// The pay journal of the matricules from..to (every employee when both are empty, blocked
// pays included): per employee a heading row, a row for each line carrying an amount of at
// least 1.00 with its complement under it, the net row and a separator. None, after telling
// the operator, when only one end of the range is chosen.
std::optional<ReportTable> buildJournal(Session& session, const QString& from, const QString& to);

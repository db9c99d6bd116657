#pragma once

#include "shell/report_table.h"

#include <QString>
#include <optional>

class Session;

ReportTable transferColumns();
// The bank transfer statement of a bank: its employees by name, numbered from 1, with their
// account and net to pay (blocked pays included), then the total to transfer (64 bits). An
// employee without an account is told to the operator, one message each, and left out. None,
// after telling the operator, when no bank is chosen.
std::optional<ReportTable> BuildTransferList(Session& session, const QString& bank);

ReportTable rubricDetailColumns();
// Each employee's amount of the rubric of that label in the month, in matricule order, then
// the total (64 bits). None, after telling the operator, when no rubric is chosen.
std::optional<ReportTable> BuildRubricList(Session& session, const QString& label);

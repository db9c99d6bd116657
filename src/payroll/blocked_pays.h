#pragma once

#include "shell/report_table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Session;
class Store;

// One row of Fbloc: a pay blocked for the month.
struct BlockedPay {
    QString reason; // Motif
    QString mat;
};
// Every blocked pay, in table order; false when the read failed (already reported).
bool readBlockedPays(Store& bloc, std::vector<BlockedPay>* pays);
// Whether the employee's pay is blocked; none when the read failed (already reported).
std::optional<bool> isPayBlocked(Store& bloc, const QString& mat);

// The blocked list with its columns and no row.
ReportTable blockedListColumns();
// The blocked pays whose employee still exists: "MATRICULE", name, reason.
ReportTable blockedList(Session& session);

// The reason of a blocked pay, none when the pay is not blocked.
std::optional<QString> blockedReason(Session& session, const QString& mat);

struct BlockResult {
    enum Outcome {
        Refused, // no such employee: nothing changed
        ReloadList, // already blocked: its reason changed
        AppendRow, // newly blocked: row goes at the end of the list as it stands
    } outcome
        = Refused;
    QStringList row;
};

// Blocks the employee's pay with the reason, or changes the reason of a blocked pay; in both
// cases his payslip lines of the month are deleted.
BlockResult blockEmployeePay(Session& session, const QString& mat, const QString& reason);

// Lifts the block; the payslip lines are not recalculated.
void unblockEmployeePay(Session& session, const QString& mat);

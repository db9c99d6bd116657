/*
 * Manages Fbloc, the month's blocked pays, each a matricule with a reason. Its reads serve the
 * engine and the blocked list, which joins each row to the personnel table for the name. Blocking
 * either changes the stored reason or inserts a row, then deletes the employee's payslip lines in
 * bul. A blocked pay therefore shows no lines until it is unblocked and calculated again.
 */
#include "blocked_pays.h"

#include "payslip_lines.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "tables/employee_table.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectBlocked = u"SELECT * FROM Fbloc"_s;
const QString kSelectBlock = u"SELECT * FROM Fbloc where mat=?"_s;
const QString kUpdateReason = u"Update fbloc set motif=? where mat=?"_s;
const QString kInsertBlock = u"insert into fbloc(Motif,Mat) values (?,?)"_s;
const QString kDeleteBlock = u"Delete FROM Fbloc where mat=?"_s;

// The physical order of Fbloc.
enum Column { Motif, Mat };

} // namespace

bool readBlockedPays(Store& bloc, std::vector<BlockedPay>* pays)
{
    Rows rows;
    const bool ok = CheckDatabaseQuery(bloc, kSelectBlocked, {}, &rows);
    // Rows are appended to pays, which is never cleared, so callers pass an empty vector.
    for (const QStringList& row : rows)
        pays->push_back({ row.value(Motif), row.value(Mat) });
    return ok;
}

std::optional<bool> isPayBlocked(Store& bloc, const QString& mat)
{
    Rows rows;
    if (!CheckDatabaseQuery(bloc, kSelectBlock, { mat }, &rows))
        return std::nullopt;
    // Blocked means at least one row matches the matricule.
    return !rows.empty();
}

ReportTable blockedListColumns()
{
    ReportTable table;
    table.addColumn(u"MATRICULE"_s, 100);
    table.addColumn(u"   NOM ET PRENOMS "_s, 250);
    table.addColumn(u" M O T I F "_s, 400);
    return table;
}

ReportTable blockedList(Session& session)
{
    ReportTable table = blockedListColumns();
    std::vector<BlockedPay> blocked;
    readBlockedPays(session.bloc, &blocked);
    // Rows whose matricule is no longer in the personnel table are left out of the list.
    for (const BlockedPay& pay : blocked)
        if (const auto employee = findEmployee(session.pers, pay.mat))
            table.addRow({ pay.mat, employee->fullName(), pay.reason });
    return table;
}

std::optional<QString> blockedReason(Session& session, const QString& mat)
{
    QStringList row;
    // Only the first matching row's reason is returned; a failed query also gives none.
    if (!queryFirstRow(session.bloc, kSelectBlock, { mat }, &row))
        return std::nullopt;
    return row.value(Motif);
}

BlockResult blockEmployeePay(Session& session, const QString& mat, const QString& reason)
{
    BlockResult result;
    // A block on nobody would hide in the store: the list never shows it.
    const auto employee = mat.isEmpty() ? std::nullopt : findEmployee(session.pers, mat);
    if (!employee) {
        session.dialogs().message(u"Erreur"_s, u"Matricule incorrect !"_s);
        return result;
    }
    // An existing block only has its reason updated, and the list is reloaded whatever the update
    // returns.
    if (blockedReason(session, mat)) {
        CheckDataBaseUpdate(session.bloc, kUpdateReason, { reason, mat });
        result.outcome = BlockResult::ReloadList;
    } else if (CheckDataBaseUpdate(session.bloc, kInsertBlock, { reason, mat })) {
        result.outcome = BlockResult::AppendRow;
        result.row = { mat, employee->fullName(), reason };
    } else {
        // Not stored: the reloaded list shows what is.
        result.outcome = BlockResult::ReloadList;
    }
    // The lines are deleted in every case that passed the matricule check, even when the insert
    // failed.
    deletePayslipLinesOf(session.bul, mat);
    return result;
}

void unblockEmployeePay(Session& session, const QString& mat)
{
    CheckDataBaseUpdate(session.bloc, kDeleteBlock, { mat });
}

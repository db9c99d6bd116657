#include "blocked_pays.h"

#include "pay_elements.h"
#include "shell/dialogs.h"
#include "shell/session.h"

using namespace Qt::StringLiterals;

namespace {

const QString selectBlocked = u"SELECT * FROM Fbloc"_s;
const QString selectBlock = u"SELECT * FROM Fbloc where mat=?"_s;
const QString updateReason = u"Update fbloc set motif=? where mat=?"_s;
const QString insertBlock = u"insert into fbloc(Motif,Mat) values (?,?)"_s;
const QString deleteLines = u"delete from fbul where mat=?"_s;
const QString deleteBlock = u"Delete FROM Fbloc where mat=?"_s;

} // namespace

ReportTable blockedListColumns()
{
    ReportTable table;
    table.addColumn(u"MATRICULE"_s, 100);
    table.addColumn(u"   NOM ET PRENOMS "_s, 250);
    table.addColumn(u" M O T I F "_s, 400);
    return table;
}

ReportTable RefreshBlockedList(Session& session)
{
    ReportTable table = blockedListColumns();
    Rows blocked;
    CheckDatabaseQuery(session.bloc, selectBlocked, {}, &blocked);
    for (const QStringList& row : blocked) {
        const QString mat = row.value(1);
        if (const auto employee = findEmployee(session, mat))
            table.addRow({ mat, employeeFullName(*employee), row.value(0) });
    }
    return table;
}

std::optional<QString> blockedReason(Session& session, const QString& mat)
{
    QStringList row;
    if (!queryFirstRow(session.bloc, selectBlock, { mat }, &row))
        return std::nullopt;
    return row.value(0);
}

BlockResult BlockPay(Session& session, const QString& mat, const QString& reason)
{
    BlockResult result;
    // A block on nobody would hide in the store: the list never shows it.
    const auto employee = mat.isEmpty() ? std::nullopt : findEmployee(session, mat);
    if (!employee) {
        session.dialogs().message(u"Erreur"_s, u"Matricule incorrect !"_s);
        return result;
    }
    if (blockedReason(session, mat)) {
        CheckDataBaseUpdate(session.bloc, updateReason, { reason, mat });
        result.outcome = BlockResult::ReloadList;
    } else if (CheckDataBaseUpdate(session.bloc, insertBlock, { reason, mat })) {
        result.outcome = BlockResult::AppendRow;
        result.row = { mat, employeeFullName(*employee), reason };
    } else {
        // Not stored: the reloaded list shows what is.
        result.outcome = BlockResult::ReloadList;
    }
    CheckDataBaseUpdate(session.bul, deleteLines, { mat });
    return result;
}

void UnblockPay(Session& session, const QString& mat)
{
    CheckDataBaseUpdate(session.bloc, deleteBlock, { mat });
}

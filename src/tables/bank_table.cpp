/*
 * Reads the bank names of Fbank in order, and adds a name only when no row holds it yet.
 */
#include "bank_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectBank = u"SELECT * FROM Fbank WHERE bank=?"_s;
const QString kInsertBank = u"INSERT INTO Fbank (bank) VALUES (?)"_s;
const QString kBankNames = u"SELECT DISTINCT bank FROM Fbank WHERE bank<>? ORDER BY bank"_s;

} // namespace

QStringList bankNames(Store& fbank)
{
    // Binding the empty text to bank<>? is what leaves out the empty name.
    return queryFirstColumn(fbank, kBankNames, { QString() });
}

bool addBankIfMissing(Store& fbank, const QString& bank)
{
    if (queryHasRow(fbank, kSelectBank, { bank }))
        return true;
    return CheckDataBaseUpdate(fbank, kInsertBank, { bank });
}

#include "employer_table.h"

#include "session.h"
#include "store.h"
#include "text.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelectEmployer = u"SELECT * FROM Femp"_s;
// Femp holds one row, updated whatever it holds (a condition on the number once made every
// save after the number "X" write nothing).
const QString kUpdateEmployer
    = u"update femp set numemp=?,denomination=?,raisonsociale=?,adresse=?"_s;

// The physical order of Femp.
enum Column { NumEmp, Denomination, RaisonSociale, Adresse, Couleur };

} // namespace

std::optional<Employer> readEmployer(Store& femp)
{
    QStringList row;
    if (!queryFirstRow(femp, kSelectEmployer, {}, &row))
        return std::nullopt;
    return Employer { row.value(NumEmp), row.value(Denomination), row.value(RaisonSociale),
        row.value(Adresse), integerValue(row.value(Couleur)) };
}

bool writeEmployer(Store& femp, const Employer& e)
{
    return CheckDataBaseUpdate(femp, kUpdateEmployer, { e.number, e.name, e.company, e.address })
        && femp.changes() > 0;
}

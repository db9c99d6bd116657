/*
 * Keeps Fcumbul by clearing it and inserting one row per payslip line; it is read back only as
 * per-rubric sums through sumsByRubric.
 */
#include "cumbul_table.h"

#include "shell/store.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString kClearCumbul = u"Delete from fcumbul"_s;
const QString kInsertCumbul
    = u"Insert into fcumbul(coderub,basenbre,gi,gni,ri,rni,librap,incss) values(?,?,?,?,?,?,?,?)"_s;

} // namespace

bool clearCumbul(Store& fcumbul)
{
    return CheckDataBaseUpdate(fcumbul, kClearCumbul);
}

bool appendCumbulLine(Store& fcumbul, const PayslipLine& l)
{
    // The code becomes text because all eight values are bound as string views, in the insert's
    // column order, with the complement going into librap.
    const QString code = QString::number(l.code);
    const std::array<QStringView, 8> values { code, l.base, l.gi, l.gni, l.ri, l.rni, l.complement,
        l.incss };
    return CheckDataBaseUpdate(fcumbul, kInsertCumbul, values);
}

std::map<int, RubricSums> cumbulSumsByRubric(Store& fcumbul)
{
    return sumsByRubric(fcumbul, u"Fcumbul"_s);
}

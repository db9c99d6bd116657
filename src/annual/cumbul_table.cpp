#include "cumbul_table.h"

#include "shell/store.h"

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
    return CheckDataBaseUpdate(fcumbul, kInsertCumbul,
        { QString::number(l.code), l.base, l.gi, l.gni, l.ri, l.rni, l.complement, l.incss });
}

std::map<int, RubricSums> cumbulSumsByRubric(Store& fcumbul)
{
    return sumsByRubric(fcumbul, u"Fcumbul"_s);
}

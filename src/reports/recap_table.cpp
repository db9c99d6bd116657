#include "recap_table.h"

#include "shell/store.h"

using namespace Qt::StringLiterals;

namespace {

const QString kClearRecap = u"Delete from frecap"_s;

} // namespace

bool clearRecap(Store& recap)
{
    return CheckDataBaseUpdate(recap, kClearRecap);
}

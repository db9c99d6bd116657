/*
 * Builds a month's bul.db path inside the year folder and opens it on the caller's store.
 */
#include "month_lines.h"

#include "shell/session.h"

using namespace Qt::StringLiterals;

bool openMonthLines(Session& session, int month, Store& store)
{
    // Month 3 becomes M03.
    const QString path = session.absolutePath(
        u"%1/M%2/bul.db"_s.arg(session.yearFolder()).arg(month, 2, 10, QChar(u'0')));
    store.setDialogs(&session.dialogs());
    return store.open(path);
}

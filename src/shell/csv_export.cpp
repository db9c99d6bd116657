/*
 * Turns a ReportTable into the bytes of a semicolon-separated file and writes it: csvText builds
 * the text row by row through field, writeCsv saves it in one step, and exportList asks the
 * operator for the path through the Dialogs seam and reports a failed write there.
 */
#include "csv_export.h"

#include "dialogs.h"
#include "session.h"

#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// An amount as the lists show it: grouped digits, an optional minus (GroupThousands may leave
// a space after it), decimals after a point.
bool isShownAmount(const QString& text)
{
    // Example: "1 234.50" and "- 12" match, while "1234.50" does not, because a run of more than
    // three digits without a space is not the screen's grouping.
    static const QRegularExpression amount(u"^-? ?[0-9]{1,3}( [0-9]{3})*(\\.[0-9]+)?$"_s);
    return amount.match(text).hasMatch();
}

QString field(const QString& text, bool amountColumn)
{
    // Only a right-aligned cell that looks like a shown amount is rewritten, so "- 1 234.50"
    // becomes "-1234,50"; any other text goes on to the quoting rule unchanged.
    if (amountColumn && isShownAmount(text))
        return QString(text).remove(u' ').replace(u'.', u',');
    // Fields holding the separator, a quote or a line break are quoted with inner quotes doubled:
    // a"b becomes "a""b"; the rest are written as they are.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace

QByteArray csvText(const ReportTable& table)
{
    QString out;
    QStringList titles;
    for (const ReportColumn& column : table.columns)
        titles << field(column.title.trimmed(), false);
    out += titles.join(u';') + u"\r\n"_s;
    for (const ReportRow& row : table.rows) {
        QStringList fields;
        // A row is kept when at least one cell has non-blank text, which drops the blank separator
        // rows of the screen.
        bool anyText = false;
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const QString text = row.text(c);
            anyText = anyText || !text.trimmed().isEmpty();
            fields << field(text, table.columns[c].align == Align::Right);
        }
        if (anyText)
            out += fields.join(u';') + u"\r\n"_s;
    }
    // The byte-order mark comes before the text so the spreadsheet reads the accented titles as
    // UTF-8.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString writeCsv(const ReportTable& table, const QString& path)
{
    // Written beside and renamed over: a failed export never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(csvText(table));
    // commit is what replaces the target; data written without it is discarded by QSaveFile.
    if (!file.commit())
        return file.errorString();
    return {};
}

bool exportList(Session& session, const ReportTable& table, const QString& proposedName)
{
    const QString path = session.dialogs().chooseSaveFile(
        u"Exporter la liste"_s, proposedName, u"Fichiers CSV (*.csv)"_s);
    // An empty path means the operator cancelled: nothing is written and no message is shown.
    if (path.isEmpty())
        return false;
    const QString error = writeCsv(table, path);
    if (error.isEmpty())
        return true;
    session.dialogs().message(
        u"Erreur"_s, u"La liste n'a pas pu être exportée dans %1 : %2"_s.arg(path, error));
    return false;
}

QString csvFileName(const QString& document, const Period& period)
{
    return u"%1-%2-%3.csv"_s.arg(document, period.yearText, period.monthText);
}

/*
 * Converts between typed amounts, whole-cent texts and displayed amounts, and checks number
 * fields. A typed amount becomes cents through AmountToCents, which drops the separator and keeps
 * two decimals; CentsToAmount puts a point back before the last two digits, GroupThousands spaces
 * the integer part by threes, and displayAmount and visibleAmount chain the two. IsNumericText and
 * numberFieldError decide what a field may hold, integerValue reads a leading integer clamped to
 * the qint64 range, and FormatRate renders a rate as an 18-character right-aligned field.
 */
#include "text.h"

#include <QStringList>
#include <charconv>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True when the leading number of the text (C-style prefix parse, "." as decimal point)
// is zero or absent: every digit of the mantissa is 0.
bool readsAsZero(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool seenPoint = false;
    // Only the first point is accepted; anything else ends the number. "0.00" and "-0" read as
    // zero, "0.05" does not, and "abc" does too, having no digits at all.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            if (c != u'0')
                return false;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    return true;
}

QString withoutSpaces(QString text)
{
    text.remove(u' ');
    return text;
}

} // namespace

QString AmountToCents(const QString& typed)
{
    // Spaces go first, as IsNumericText ignores them: "12. 34" is 12.34, not 12.30.
    QString text = withoutSpaces(typed);
    qsizetype point = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'.' || text[i] == u',') {
            point = i;
            break;
        }
    }
    // No separator means whole units: "1500" gives "150000".
    if (point < 0)
        return text + u"00"_s;
    // Decimals beyond two are cut, not rounded: "12.345" gives "1234", "12.5" gives "1250" and
    // "12." gives "1200".
    QString decimals = text.mid(point + 1, 2);
    if (decimals.size() == 1)
        decimals += u'0';
    else if (decimals.isEmpty())
        decimals = u"00"_s;
    return text.left(point) + decimals;
}

QString CentsToAmount(const QString& cents)
{
    QString text = cents.trimmed();
    // Any point or comma is dropped, so the input is treated as a count of cents.
    text.remove(u'.');
    text.remove(u',');
    text = text.trimmed();
    // The sign stays out of the count, so -10 shows as -0.10 rather than -.10.
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const qsizetype n = text.size();
    // "5" becomes "0.05", "50" becomes "0.50" and "12345" becomes "123.45"; an empty text stays
    // empty and then reads as zero.
    if (n == 1)
        text.prepend(u"0.0");
    else if (n == 2)
        text.prepend(u"0.");
    else if (n > 2)
        text.insert(n - 2, u'.');
    text = text.trimmed();
    // Every zero, signed or not, shows as "0.00", so "-0" never appears.
    if (readsAsZero(text))
        return u"0.00"_s;
    if (text.startsWith(u'.') || text.startsWith(u','))
        text.prepend(u'0');
    return (negative ? u"-"_s : QString()) + text.trimmed();
}

QString GroupThousands(const QString& decimal)
{
    QString text = withoutSpaces(decimal);
    QString tail;
    const qsizetype n = text.size();
    // A separator third from the end marks two decimals kept as the tail: "1234567.89" gives tail
    // ".89" and groups "1", "234", "567", joined as "1 234 567.89".
    if (n >= 3 && (text[n - 3] == u'.' || text[n - 3] == u',')) {
        tail = text.right(3);
        text.chop(3);
    }
    QStringList groups;
    // Only integer parts of 1 to 18 characters are grouped; otherwise the result is built from the
    // tail alone.
    if (!text.isEmpty() && text.size() <= 18) {
        qsizetype end = text.size();
        while (end > 0) {
            const qsizetype start = qMax<qsizetype>(0, end - 3);
            groups.prepend(text.mid(start, end - start));
            end = start;
        }
    }
    QString result = (groups.join(u' ') + tail).trimmed();
    if (result == u"0")
        result = u"0.00"_s;
    return result;
}

QString FormatRate(float value)
{
    // As C's "%.2f" in the C locale: exact ties round to even (0.125 gives 0.12), and the
    // point stays a point whatever the operator's locale.
    char buffer[400];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 2);
    const QString fixed = QString::fromLatin1(buffer, written.ptr - buffer);
    // A short result is padded on the left: 12.5f gives "12.50" behind 13 spaces.
    if (fixed.size() >= 18)
        return fixed.left(18);
    return fixed.rightJustified(18, u' ');
}

bool IsNumericText(const QString& text)
{
    QString rest = withoutSpaces(text);
    // Spaces go first, so "- 12" passes as -12; only one leading minus is allowed.
    if (rest.startsWith(u'-'))
        rest.remove(0, 1);
    int separators = 0;
    int digits = 0;
    for (const QChar c : rest) {
        if (c == u'.' || c == u',')
            ++separators;
        else if (isDigit(c))
            ++digits;
        else
            return false;
    }
    // A lone separator is no number, though it would be stored as 0.
    return digits > 0 && separators <= 1;
}

qint64 integerValue(const QString& text)
{
    qsizetype i = 0;
    // Only spaces and tabs are skipped, and reading stops at the first non-digit: "12.50" gives 12
    // and "abc" gives 0.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr quint64 limit = static_cast<quint64>(std::numeric_limits<qint64>::max());
    quint64 value = 0;
    bool saturated = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const auto digit = static_cast<quint64>(text[i].unicode() - u'0');
        // value*10 + digit stays at most the maximum exactly when value ≤ (max − digit) / 10, so
        // the test comes before the multiply and nothing overflows.
        if (value > (limit - digit) / 10) {
            saturated = true;
            break;
        }
        value = value * 10 + digit;
    }
    if (saturated)
        return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return negative ? -static_cast<qint64>(value) : static_cast<qint64>(value);
}

QString displayAmount(const QString& cents)
{
    return GroupThousands(CentsToAmount(cents));
}

QString displayAmount(qint64 cents)
{
    return displayAmount(QString::number(cents));
}

QString visibleAmount(const QString& cents, bool grouped)
{
    // Zero and negative cent values show as blank.
    if (integerValue(cents) <= 0)
        return {};
    const QString decimal = CentsToAmount(cents);
    // integerValue reads only the part before the point, so "0.50" reads 0 and amounts under one
    // unit also show blank.
    if (integerValue(decimal) == 0)
        return {};
    return grouped ? GroupThousands(decimal) : decimal;
}

QString numberFieldError(const QString& caption, const QString& text, bool allowEmpty)
{
    const QString compact = withoutSpaces(text);
    if (compact.isEmpty() && allowEmpty)
        return {};
    bool tooLong = false;
    if (IsNumericText(compact)) {
        int digits = 0;
        // Only digits before the first separator count toward the 15-digit limit.
        for (const QChar c : compact) {
            if (c == u'.' || c == u',')
                break;
            if (isDigit(c))
                ++digits;
        }
        tooLong = digits > 15;
        if (!tooLong)
            return {};
    }
    // A caption such as "Montant :" becomes "Montant" inside the message.
    QString field = caption.trimmed();
    if (field.endsWith(u':'))
        field.chop(1);
    field = field.trimmed();
    if (tooLong)
        return u"Le champ « %1 » dépasse 15 chiffres avant la virgule !"_s.arg(field);
    return u"Le champ « %1 » doit contenir un nombre (exemple : 1500.50) !"_s.arg(field);
}

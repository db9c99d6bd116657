/*
 * Tests the text conversions used for amounts. AmountToCents turns a typed amount into signed
 * hundredths as digit text, CentsToAmount turns that back into a point-decimal amount,
 * GroupThousands spaces the integer digits, FormatRate pads a rate to 18 characters, IsNumericText
 * decides what counts as a number and integerValue reads a leading integer. A seeded random test
 * checks that the check and the conversions agree on the same texts.
 */
#include "shell/text.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

struct Conversion {
    const char16_t* input;
    const char16_t* expected;
};

// GoogleTest prints a parameter with this, so a failing case shows its input text.
void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << QString::fromUtf16(c.input).toStdString();
}

class AmountToCentsTest : public ::testing::TestWithParam<Conversion> { };
TEST_P(AmountToCentsTest, Converts)
{
    EXPECT_EQ(AmountToCents(QString::fromUtf16(GetParam().input)),
        QString::fromUtf16(GetParam().expected));
}
// Worked: "1 500.256" drops the space, keeps "25" and drops the third decimal without rounding,
// giving 150025; an empty text gives "00" and "1500." gets "00" for its missing decimals.
INSTANTIATE_TEST_SUITE_P(Typed, AmountToCentsTest,
    ::testing::Values(Conversion { u"1500", u"150000" }, Conversion { u"1500.5", u"150050" },
        Conversion { u"1 500.256", u"150025" }, Conversion { u"1500.", u"150000" },
        Conversion { u"-12.3", u"-1230" }, Conversion { u"", u"00" },
        Conversion { u"  45 000.50 ", u"4500050" },
        // a comma separates decimals like a point
        Conversion { u"1500,5", u"150050" }, Conversion { u"1 500,25", u"150025" },
        Conversion { u"0,5", u"050" },
        // spaces count for nothing, in the decimals as elsewhere
        Conversion { u"12. 34", u"1234" }, Conversion { u"- 1 2,3 4", u"-1234" }));

class CentsToAmountTest : public ::testing::TestWithParam<Conversion> { };
TEST_P(CentsToAmountTest, Converts)
{
    EXPECT_EQ(CentsToAmount(QString::fromUtf16(GetParam().input)),
        QString::fromUtf16(GetParam().expected));
}
// The last two digits are the decimals, padded with zeros: "5" gives 0.05; a minus on zero is
// dropped, so "-0" reads 0.00.
INSTANTIATE_TEST_SUITE_P(Stored, CentsToAmountTest,
    ::testing::Values(Conversion { u"150050", u"1500.50" }, Conversion { u"5", u"0.05" },
        Conversion { u"50", u"0.50" }, Conversion { u"", u"0.00" }, Conversion { u"0", u"0.00" },
        Conversion { u"00", u"0.00" }, Conversion { u"1", u"0.01" }, Conversion { u"100", u"1.00" },
        Conversion { u"-150050", u"-1500.50" }, Conversion { u"4500000", u"45000.00" },
        // a negative amount below one dinar keeps its 0
        Conversion { u"-10", u"-0.10" }, Conversion { u"-99", u"-0.99" },
        Conversion { u"-5", u"-0.05" }, Conversion { u"-100", u"-1.00" },
        Conversion { u"-0", u"0.00" }, Conversion { u"-00", u"0.00" }));

class GroupThousandsTest : public ::testing::TestWithParam<Conversion> { };
TEST_P(GroupThousandsTest, Groups)
{
    EXPECT_EQ(GroupThousands(QString::fromUtf16(GetParam().input)),
        QString::fromUtf16(GetParam().expected));
}
// "0" gains its decimals as "0.00"; a three-digit negative keeps a space after its sign while a
// longer one does not.
INSTANTIATE_TEST_SUITE_P(Decimal, GroupThousandsTest,
    ::testing::Values(Conversion { u"1500.50", u"1 500.50" },
        Conversion { u"1234567.89", u"1 234 567.89" }, Conversion { u"999.00", u"999.00" },
        Conversion { u"-1500.50", u"-1 500.50" }, Conversion { u"-150.00", u"- 150.00" },
        Conversion { u"0", u"0.00" }, Conversion { u"45000.00", u"45 000.00" },
        Conversion { u"123456789012345678.25", u"123 456 789 012 345 678.25" },
        // a nineteenth digit drops the integer part
        Conversion { u"1234567890123456789.25", u".25" }));

TEST(FormatRate, RightAlignsInEighteenCharacters)
{
    // 9.5 prints with two decimals behind 14 spaces, 18 characters in all.
    EXPECT_EQ(FormatRate(9.5f), QString(14, u' ') + u"9.50"_s);
    EXPECT_EQ(FormatRate(26.0f).size(), 18);
    EXPECT_EQ(FormatRate(-7.25f).trimmed(), u"-7.25"_s);
    // 2^57 has 21 characters with its decimals: the first 18 are kept
    EXPECT_EQ(FormatRate(float(1ull << 57)), u"144115188075855872"_s);
    EXPECT_EQ(FormatRate(float(1ull << 50)), u"1125899906842624.0"_s);
    // Exact ties round to even, as C's %.2f does.
    EXPECT_EQ(FormatRate(0.125f).trimmed(), u"0.12"_s);
    EXPECT_EQ(FormatRate(1.125f).trimmed(), u"1.12"_s);
    EXPECT_EQ(FormatRate(0.375f).trimmed(), u"0.38"_s);
}

TEST(IsNumericText, AcceptsDigitsWithOneSeparator)
{
    // A number needs at least one digit, a minus only at the start, at most one separator of
    // either kind and no plus; spaces anywhere count for nothing.
    const std::pair<const char16_t*, bool> cases[] = {
        { u" 1 500,50", true },
        { u"-3", true },
        { u"1.2.3", false },
        { u"12a", false },
        { u"", false },
        { u"-", false },
        { u"1,5", true },
        { u"1.5", true },
        { u"1,5.0", false },
        { u"--3", false },
        { u"+3", false },
        { u" - 12", true },
        // a separator alone is no number
        { u".", false },
        { u",", false },
        { u"-,", false },
        { u" . ", false },
        { u",5", true },
        { u"5.", true },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsNumericText(QString::fromUtf16(text)), expected)
            << QString::fromUtf16(text).toStdString();
}

TEST(IntegerValue, ParsesTheLeadingInteger)
{
    // Leading whitespace is skipped and "+" accepted, reading stops at the first non-digit so "1
    // 500" gives 1 and "- 3" gives 0, no digits gives 0, and overflow clamps to the qint64 limits.
    const std::pair<const char16_t*, qint64> cases[] = {
        { u"21.5", 21 },
        { u"", 0 },
        { u"  \t-42x", -42 },
        { u"+7", 7 },
        { u"abc", 0 },
        { u"1 500", 1 },
        { u"0050", 50 },
        { u"- 3", 0 },
        { u"99999999999999999999", std::numeric_limits<qint64>::max() },
        { u"-99999999999999999999", std::numeric_limits<qint64>::min() },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(integerValue(QString::fromUtf16(text)), expected)
            << QString::fromUtf16(text).toStdString();
}

// What the number check accepts is what the conversion reads: random texts over the characters
// operators type, each accepted one stored as a sign and digits worth the amount it shows.
TEST(Conversions, TheCheckAndTheConversionAgreeOnEveryText)
{
    // The letter makes some texts fail the check; lengths run from 0 to 8, and the fixed seed
    // keeps each run the same.
    const QString alphabet = u"0123456789 .,-a"_s;
    std::mt19937 random(1234);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = int(random() % 9);
        for (int c = 0; c < length; ++c)
            text += alphabet[int(random() % alphabet.size())];

        // The amount the text means: spaces ignored, an optional leading minus, digits with at
        // most one separator, at least one digit, decimals beyond two dropped.
        const QString compact = QString(text).remove(u' ');
        static const QRegularExpression number(u"^(-?)([0-9]*)(?:[.,]([0-9]*))?$"_s);
        const QRegularExpressionMatch m = number.match(compact);
        // A match with no digits at all is only a sign or a separator, which is no number.
        const bool isNumber = m.hasMatch() && !(m.captured(2) + m.captured(3)).isEmpty();
        ASSERT_EQ(IsNumericText(text), isNumber) << text.toStdString();
        if (!isNumber)
            continue;
        ++accepted;
        const QString stored = AmountToCents(text);
        static const QRegularExpression digits(u"^-?[0-9]+$"_s);
        ASSERT_TRUE(digits.match(stored).hasMatch())
            << text.toStdString() << " -> " << stored.toStdString();
        // Worked: "- 1 2,3 4" compacts to "-12,34": 12 * 100 plus "34" gives 1234, negated to
        // -1234; a single decimal "5" is padded to "50".
        const qint64 cents
            = (m.captured(2).toLongLong() * 100 + (m.captured(3) + u"00"_s).left(2).toLongLong())
            * (m.captured(1).isEmpty() ? 1 : -1);
        ASSERT_EQ(integerValue(stored), cents) << text.toStdString();
        // And the amount shown reads back as the same number of hundredths.
        const QString shown = CentsToAmount(stored);
        ASSERT_EQ(qRound64(shown.toDouble() * 100), cents)
            << text.toStdString() << " -> " << shown.toStdString();
    }
    // Guards against random texts yielding too few numbers to prove anything.
    EXPECT_GT(accepted, 1000);
}

TEST(Conversions, RoundTripTypedToShown)
{
    EXPECT_EQ(CentsToAmount(AmountToCents(u"1500.5"_s)), u"1500.50"_s);
    EXPECT_EQ(CentsToAmount(AmountToCents(QString())), u"0.00"_s);
    // displayAmount shows stored hundredths grouped by thousands with two decimals.
    EXPECT_EQ(displayAmount(AmountToCents(u"45000"_s)), u"45 000.00"_s);
}

TEST(NumberFieldError, NamesTheFieldItRefuses)
{
    // Empty text passes only when the third argument is true; 15 digits pass and 16 are refused
    // with a message naming the limit; a refusal quotes the label without its colon between
    // guillemets.
    EXPECT_TRUE(numberFieldError(u"Montant:"_s, u"1 500,50"_s, false).isEmpty());
    EXPECT_TRUE(numberFieldError(u"Montant:"_s, QString(), true).isEmpty());
    EXPECT_TRUE(numberFieldError(u"Montant:"_s, u"123456789012345"_s, false).isEmpty());
    EXPECT_TRUE(numberFieldError(u"Montant:"_s, u"12a"_s, true).contains(u"« Montant »"_s));
    EXPECT_TRUE(
        numberFieldError(u"Taux:"_s, u"1234567890123456"_s, true).contains(u"15 chiffres"_s));
    EXPECT_FALSE(numberFieldError(u"Taux:"_s, QString(), false).isEmpty());
}

} // namespace

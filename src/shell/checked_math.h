#pragma once

#include <QtGlobal>
#include <limits>

// Amounts beyond 64 bits are nonsense either way; saturating keeps them visibly absurd instead
// of wrapping to a plausible figure, and the amount limit below refuses them.
inline qint64 mulSaturated(qint64 a, qint64 b)
{
    qint64 r;
    if (qMulOverflow(a, b, &r))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min()
                                  : std::numeric_limits<qint64>::max();
    return r;
}

inline qint64 addSaturated(qint64 a, qint64 b)
{
    qint64 r;
    if (qAddOverflow(a, b, &r))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

inline qint64 subSaturated(qint64 a, qint64 b)
{
    qint64 r;
    if (qSubOverflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

// The largest amount, in hundredths, that a payslip line may hold: 100 000 000 000.00 DA. A
// year of 2 000 employees (about 500 000 lines) then adds up without leaving 64 bits.
constexpr qint64 kAmountLimit = 10'000'000'000'000;

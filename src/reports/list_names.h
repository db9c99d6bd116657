#pragma once

#include <QString>

// The names of the monthly lists as files: the window proposes "net-2026-03.csv" for the
// net-to-pay statement, the benchmark writes "net.csv".
namespace ListName {

inline QString journal()
{
    return QStringLiteral("journal");
}
inline QString netStatement()
{
    return QStringLiteral("net");
}
inline QString detailedStatement()
{
    return QStringLiteral("detailed");
}
inline QString recap()
{
    return QStringLiteral("recap");
}
inline QString parameters()
{
    return QStringLiteral("parameters");
}

// A bank or a matricule within a file name: letters and digits kept, anything else (a space,
// a slash) becomes "-".
inline QString filePart(const QString& text)
{
    QString part = text.trimmed();
    for (QChar& c : part) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'-';
    }
    return part;
}
inline QString transfer(const QString& bank)
{
    return QStringLiteral("transfer-") + filePart(bank);
}
inline QString rubric(int code)
{
    return QStringLiteral("rubric-") + QString::number(code);
}
inline QString payslip(const QString& mat)
{
    return QStringLiteral("payslip-") + filePart(mat);
}

} // namespace ListName

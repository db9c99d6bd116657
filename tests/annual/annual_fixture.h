#pragma once

#include "support/test_support.h"

#include <gtest/gtest.h>

// Readable rows in test failures.
inline void PrintTo(const QStringList& row, std::ostream* os)
{
    *os << '[' << row.join(u'|').toStdString() << ']';
}

// December 2026 opened on a fresh data folder; the year's other months are made on demand.
class AnnualTest : public ::testing::Test {
protected:
    void SetUp() override { folder.openPeriod(2026, 12); }
    Session& session() { return folder.session(); }

    // A payslip line of a month of 2026: mat, code, base, Gi, Gni, Ri, Rni. An earlier month's
    // folder is made first, as if it had been opened; December's lines go through its store.
    void line(int month, const QStringList& values)
    {
        const QString sql
            = QStringLiteral("INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni,LibRap,"
                             "incss,incirg) VALUES (?,?,?,'0',?,?,?,?,'','O','O')");
        if (month == 12) {
            TestFolder::exec(session().bul, sql, values);
            return;
        }
        QString error;
        ASSERT_TRUE(datagen::writePeriod(folder.root(), 2026, month, 22, 173, &error))
            << error.toStdString();
        ASSERT_TRUE(datagen::insertRows(
            folder.path(datagen::monthFolder(2026, month) + QStringLiteral("/bul.db")), sql,
            { values }, &error))
            << error.toStdString();
    }
    // The social-security base of an employee's month: his rubric-300 line.
    void base(int month, const QString& mat, const QString& amount)
    {
        line(month,
            { mat, QStringLiteral("300"), amount, QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0") });
    }
    // An employee of December's personnel, with the identity the declaration copies.
    void employee(const QString& mat, const QString& nom, const QString& numss,
        const QString& dateEnt = QStringLiteral("01/01/2020"), const QString& dateSor = {})
    {
        folder.addEmployee(mat, nom, QStringLiteral("PRENOM ") + mat, QStringLiteral("4500000"));
        TestFolder::exec(session().pers,
            QStringLiteral(
                "UPDATE Fpers SET Numss=?, DateNais=?, DateEnt=?, DateSor=? WHERE Mat=?"),
            { numss, QStringLiteral("12/03/1972"), dateEnt, dateSor, mat });
    }

    TestFolder folder;
};

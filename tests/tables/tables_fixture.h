#pragma once

#include "support/test_support.h"
#include "tables/personnel.h"

#include <gtest/gtest.h>

// Readable rows in test failures.
inline void PrintTo(const QStringList& row, std::ostream* os)
{
    *os << '[' << row.join(u'|').toStdString() << ']';
}

// March 2023 opened on a fresh data folder.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { folder.openPeriod(2023, 3); }

    Session& session() { return folder.session(); }
    Rows rows(Store& store, const QString& sql, const QStringList& params = {})
    {
        return TestFolder::rows(store, sql, params);
    }
    // The first column of every row.
    QStringList column(Store& store, const QString& sql, const QStringList& params = {})
    {
        QStringList values;
        for (const QStringList& row : rows(store, sql, params))
            values << row.value(0);
        return values;
    }

    // An employee that passes every check; the tests change what they look at.
    static EmployeeEntry employee(const QString& mat, const QString& nom, const QString& prenom)
    {
        EmployeeEntry e;
        e.mat = mat;
        e.nom = nom;
        e.prenom = prenom;
        e.salary = QStringLiteral("30000");
        return e;
    }

    TestFolder folder;
};

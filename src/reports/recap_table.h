#pragma once

#include <QString>
#include <vector>

class Store;

// One row of Frecap: a rubric and its four totals in hundredths, as texts (empty when the
// rubric had no line).
struct RecapRow {
    int code = 0;
    QString label;
    QString gi;
    QString gni;
    QString ri;
    QString rni;
};

// Frecap, the recapitulation by rubric of the month's folder: the monthly recapitulation only
// empties it, the annual one uses it as its work table.
bool clearRecap(Store& recap);
bool insertRecapRow(Store& recap, const RecapRow& row);
// Drops the rubrics whose gains and deductions cancel out, or that had no line.
bool dropUnusedRecapRows(Store& recap);
// Every row in code order.
std::vector<RecapRow> readRecapRows(Store& recap);

#pragma once

#include <QString>
#include <array>
#include <vector>

class Store;

// One row of Fdas: an employee declared, his identity copied from the personnel and, for each
// month, his social-security base in hundredths (empty when he had no line that month).
struct DasRow {
    QString numss;
    QString dateNais;
    QString mat;
    QString dateEnt;
    QString dateSor;
    std::array<QString, 12> months;
};

bool clearDas(Store& fdas);
// Every row in matricule order.
std::vector<DasRow> readDasRows(Store& fdas);
bool insertDasRow(Store& fdas, const DasRow& row);

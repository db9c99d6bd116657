#pragma once

#include "shell/store.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// One row of Fpaye: what the operator entered for one rubric of one employee.
struct PayElement {
    QString mat;
    int code = 0;
    QString base; // BaseNbre, hundredths
    QString rate; // Taux, hundredths
    QString amount; // Mnt, hundredths
    QString complement; // LibRap
};

// The employee's elements in code order; false when the read failed (already reported).
bool readPayElements(Store& paye, const QString& mat, std::vector<PayElement>* elements);
std::vector<PayElement> payElementsOf(Store& paye, const QString& mat);
// Every employee's elements in one pass, in matricule then code order, handed out employee by
// employee: the calculation of the whole month asks for each employee's in the personnel
// table's matricule order, which is the same.
class PayElementStream {
public:
    explicit PayElementStream(Store& paye);
    // The elements of the matricule asked for next; rows of matricules that are nobody's in
    // `employees` are passed over. False when the read failed (already reported).
    bool elementsOf(
        const QString& mat, const QSet<QString>& employees, std::vector<PayElement>* elements);

private:
    RowCursor m_cursor;
    bool m_onRow;
};

// Whether the employee has an element for the code; none when the read failed.
std::optional<bool> hasPayElement(Store& paye, const QString& mat, int code);
// Replaces the employee's element of that code, or inserts it.
bool writePayElement(Store& paye, const PayElement& element, bool exists);
bool deletePayElementRow(Store& paye, const QString& mat, int code);
bool deletePayElementsOf(Store& paye, const QString& mat);
// The matricules that have an element of the rubric, in order; false when the read failed.
bool readElementOwners(Store& paye, int code, QStringList* owners);

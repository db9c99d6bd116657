#pragma once

#include <QString>
#include <vector>

class Store;

// One row of Fparms: a payroll-mass parameter.
struct Parameter {
    QString number; // No
    QString name; // nomparam
    QString rate; // taux, a percentage with "."
    QString monthly; // ApMois, "0" or "1"
    QString annual; // ApAnnee, "0" or "1"
};

// Every parameter in order-number order.
std::vector<Parameter> allParameters(Store& fparms);
// Replaces the parameter of its order number, or inserts it.
bool writeParameter(Store& fparms, const Parameter& parameter);
bool deleteParameterRow(Store& fparms, const QString& number);

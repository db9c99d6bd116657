#pragma once

#include "shell/report_table.h"
#include "shell/session.h"

#include <QString>
#include <functional>
#include <vector>

class Store;

// One payroll-mass parameter as the entry fields hold it: order number, name, rate in percent.
struct ParameterEntry {
    QString order;
    QString name;
    QString rate;
};

// What the parameters window holds when "Valider" is pressed.
struct ParametersForm {
    Employer employer; // the four employer fields; the colour is not part of the form
    ParameterEntry entry;
    bool monthly = false; // "Appliquer ces paramètres sur la récap. du mois"
    bool annual = false; // "Appliquer ces paramètres sur la récap. annuelle"
};

// The parameter list as shown, the stored values behind each row, and the check boxes as the
// last row sets them.
struct ParameterList {
    ReportTable table; // "N° d'ordre", "Paramètre", "Taux (%)"
    std::vector<ParameterEntry> stored; // one per row, the texts as stored
    bool monthly = false;
    bool annual = false;
};

// A stored rate read as a single-precision percentage: a point separates the decimals and
// any other character ends the number ("7.5" -> 7.5, "0,5" -> 0, "" -> 0).
float parameterRate(const QString& stored);
// The rate as the lists show it: rounded to a whole number, halves to even ("7.5" -> "8.00").
QString shownParameterRate(const QString& stored);
// The amount of a parameter on a salary base, both in hundredths: rate x base / 100 formed in
// extended precision, rounded to the nearest, halves to even (26 % of 95080 -> 24721).
qint64 parameterAmount(const QString& storedRate, qint64 salaryBase);

// The columns of the parameter table below, without rows.
ReportTable parameterAmountColumns();
// The parameter table of the monthly and annual recapitulations: "N°", " Paramètre",
// " Taux", " Montant" for every parameter in order-number order, each amount taken on the
// salary base. `each` is told every parameter's name as it is added.
ReportTable parameterAmounts(
    Store& fparms, qint64 salaryBase, const std::function<void(const QString&)>& each = {});

// Reads Fparms in order-number order.
ParameterList buildParameterList(Session& session);

// The message of the first check the form fails, or an empty text when it may be saved.
QString parametersRefusal(const ParametersForm& form);

// Checks the form, stopping at the first failure ("Erreur"); once it passes, takes the
// employer values into the session, stores them in Femp and writes the parameter (replacing
// the one of the same order number). False when a check refused the form.
bool storeParameters(Session& session, const ParametersForm& form);

// Deletes the parameters of that order number, as typed; nothing when none matches.
void removeParameter(Session& session, const QString& order);

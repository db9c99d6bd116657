#pragma once

#include <QString>
#include <vector>

// One printed pay line, its four numbers already as shown (empty below 1.00).
struct PayslipLineTexts {
    int code = 0;
    QString label;
    QString base;
    QString rate;
    QString gain;
    QString deduction;
};

// One employee's payslip as printed: identity, pay lines and totals as shown.
struct PayslipSheet {
    QString mat;
    QString fullName; // name, one space, first name
    QString jobTitle;
    QString clas;
    QString ech;
    QString dateEntry;
    QString family; // the two family-situation fields joined
    QString socialSecurityNumber;
    QString bank;
    QString account;
    std::vector<PayslipLineTexts> lines;
    QString totalGi;
    QString totalGni;
    QString totalRi;
    QString totalRni;
    QString net;
};

#pragma once

#include <QString>
#include <vector>

class Session;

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

// The employees whose payslips are printed: all of them, or the matricules from..to compared
// as texts.
struct PayslipRange {
    bool all = true;
    QString from;
    QString to;
};

// The month's payslips of the range in matricule order, blocked pays left out, read from the
// payslip lines as the calculation wrote them.
std::vector<PayslipSheet> payslipSheets(Session& session, const PayslipRange& range);

#pragma once

#include "payslip_sheets.h"

#include <vector>

class Printout;
class Session;

// The employer lines of the payslip's top-left block.
struct PayslipEmployer {
    QString address;
    QString number;
};

// The device y of a payslip's bands, from its top: employer block and title, identity, grey
// titles band, pay lines, totals titles, totals values.
struct PayslipBands {
    int y0 = 0, y1 = 0, y2 = 0, y3 = 0, y4 = 0, y5 = 0, y6 = 0;

    // Nine pay lines fit the body; each further line lengthens it by one line pitch so the
    // lines never run over the totals.
    static PayslipBands from(const Printout& out, int top, size_t lineCount);
};

// Prints the payslips two per sheet, in order. A sheet is started only for a payslip that
// follows, and a payslip that would run past the bottom of the sheet starts on a new one.
void printPayslipSheets(Printout& out, const std::vector<PayslipSheet>& sheets,
    const PayslipEmployer& employer, const QString& periodCaption);

// Reads the month's payslips of the range and prints them, as "Imprimer" of the payslip tab.
void PrintPayslips(Printout& out, Session& session, const PayslipRange& range);

// The rules, bands, fixed texts, employer block and identity of one payslip.
void DrawPayslipFrame(Printout& out, const PayslipBands& bands, const PayslipSheet& sheet,
    const PayslipEmployer& employer, const QString& periodCaption);

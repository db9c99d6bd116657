#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class Store;

// One row of Fbul: a line of an employee's payslip, amounts in hundredths. The calculation is
// its only writer; every document reads it.
struct PayslipLine {
    QString mat;
    int code = 0;
    QString base; // BaseNbre: for rubric 300 the social-security base, for 400 the IRG base
    QString rate; // Taux
    QString gi; // taxable gain
    QString gni; // non-taxable gain
    QString ri; // taxable deduction; for 400 the income tax
    QString rni; // non-taxable deduction; for 300 the social-security deduction
    QString complement; // LibRap
    QString incss;
    QString incirg;

    // The one amount a document shows for the line: gi, gni, ri and rni are tried in this
    // order and the last positive one wins, the other side staying "0".
    struct Shown {
        QString gain = QStringLiteral("0");
        QString deduction = QStringLiteral("0");
    };
    Shown shown() const;
    // That amount alone, whichever side it is on; "0" when none is positive.
    QString shownAmount() const;
};

// The employee's lines in code order.
std::vector<PayslipLine> payslipLinesOf(Store& bul, const QString& mat);
bool hasPayslipLines(Store& bul, const QString& mat);
// Every line of the month in code order, handed over one at a time.
bool forEachPayslipLine(Store& bul, const std::function<void(const PayslipLine&)>& each);
// Every line of one rubric, in matricule order.
std::vector<PayslipLine> linesOfRubric(Store& bul, int code);

// The matricules that have lines, of one rubric when a code is given.
bool readLineOwners(Store& bul, QStringList* owners, std::optional<int> code = std::nullopt);
bool deletePayslipLinesOf(Store& bul, const QString& mat);

// What the calculation rewrites in place: the rowid and code of each line, in rowid order.
struct LineKey {
    qint64 rowid = 0;
    int code = 0;
};
bool readLineKeys(Store& bul, const QString& mat, std::vector<LineKey>* keys);
// The keys of every employee's lines, by matricule.
bool readAllLineKeys(Store& bul, QHash<QString, std::vector<LineKey>>* keys);
bool rewritePayslipLine(Store& bul, qint64 rowid, const PayslipLine& line);
bool insertPayslipLine(Store& bul, const PayslipLine& line);

// Sums over Fbul as exact 64-bit integers: an empty or non-numeric amount counts as its leading
// number (0 for an empty text), so a sum never turns into SQLite's real number.
enum class LineAmount {
    Base, // BaseNbre
    Gi,
    Gni,
    Ri,
    Rni,
    Gains, // gi + gni
    Deductions, // ri + rni
    Net, // gi + gni - ri - rni
};
struct LineFilter {
    std::optional<QString> mat;
    std::optional<int> code;
    std::optional<int> codeBelow; // coderub < this
};
// None when no line matches (SQL's NULL sum) or the read failed (already reported).
std::optional<qint64> SumPayslipLines(Store& bul, LineAmount amount, const LineFilter& filter = {});

// The same sums over lines already read.
qint64 sumOfLines(const std::vector<PayslipLine>& lines, LineAmount amount);

// The five sums of each rubric, in one grouped read.
struct RubricSums {
    qint64 base = 0;
    qint64 gi = 0;
    qint64 gni = 0;
    qint64 ri = 0;
    qint64 rni = 0;
};
// Also over another table that keeps payslip lines under Fbul's column names (the year's lines).
std::map<int, RubricSums> sumsByRubric(Store& store, const QString& table = QStringLiteral("Fbul"));
// Each employee's sum of his matching lines, in one grouped read; employees without such a
// line are absent.
QHash<QString, qint64> sumByEmployee(Store& bul, LineAmount amount, const LineFilter& filter = {});
// Each employee's net to pay, in one grouped read; employees without lines are absent.
QHash<QString, qint64> netByEmployee(Store& bul);

#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class Store;

// Codes with a fixed role in the calculation and the documents.
namespace RubricCode {
constexpr int BaseSalary = 100;
constexpr int MealAllowance = 133; // enters the IRG base though outside the social-security base
constexpr int TransportAllowance = 136; // likewise
constexpr int SocialSecurity = 300; // its base is the employee's social-security base
constexpr int IncomeTax = 400; // its base is the taxable net
constexpr int NetPay = 500;
} // namespace RubricCode

// One row of Frub, every column as stored but the code.
struct Rubric {
    int code = 0;
    QString label;
    QString ar; // "A" gain, "R" deduction
    QString formula; // "03"
    QString imp; // "O" taxable
    QString fixedAmount; // hundredths
    QString baseSS; // "O": in the social-security base
    QString baseIrg; // "O": in the income-tax base
    QString fixedRate; // hundredths

    int formulaNumber() const;
    // Section rows (x99) and the net pay (500) head or close the table; nobody enters them.
    bool isSection() const { return code % 100 == 99; }
    bool isEnterable() const { return !isSection() && code != RubricCode::NetPay; }
};

// The label of a code that Frub does not hold: "rubrique inconnue code=" and the code.
QString unknownRubricLabel(int code);

// Frub read once for an operation: documents and the engine look codes up in memory.
class RubricCatalog {
public:
    // Reads Frub in code order; false when the read failed (already reported).
    bool load(Store& frub);
    static RubricCatalog read(Store& frub);

    const std::vector<Rubric>& rubrics() const { return m_rubrics; }
    const Rubric* find(int code) const;
    // The designation of a code, or unknownRubricLabel(code).
    QString label(int code) const;

private:
    std::vector<Rubric> m_rubrics;
    QHash<int, qsizetype> m_index;
};

// The rubric of a code as typed or stored; none when Frub has no such code.
std::optional<Rubric> findRubric(Store& frub, const QString& code);
std::optional<Rubric> findRubricByLabel(Store& frub, const QString& label);
// Updates the rubric of its code, or inserts it when there is none.
bool writeRubric(Store& frub, const Rubric& rubric);
bool deleteRubricRow(Store& frub, int code);

#include "payroll/engine.h"
#include "shell/progress.h"
#include "shell/text.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Fbul columns by name, in their physical order.
const QStringList kColumns = { u"Mat"_s, u"CodeRub"_s, u"BaseNbre"_s, u"Taux"_s, u"Gi"_s, u"Gni"_s,
    u"Ri"_s, u"Rni"_s, u"LibRap"_s, u"incss"_s, u"incirg"_s };

// Every line of a month, by matricule, each employee's in rubric order.
using Payslips = std::map<QString, Rows>;

// Groups rows by matricule (column 0); the ORDER BY puts each employee's lines in CodeRub order,
// so two snapshots compare equal only when every line matches.
Payslips payslips(Store& bul)
{
    Payslips result;
    for (QStringList& row : TestFolder::rows(bul, u"SELECT * FROM Fbul ORDER BY Mat, CodeRub"_s))
        result[row.value(0)].push_back(std::move(row));
    return result;
}

// Remembers every progress report, in order.
class RecordingProgress : public Progress {
public:
    void setRange(int minimum, int maximum) override { range = { minimum, maximum }; }
    void setValue(int v) override { values.push_back(v); }
    // Reads back the last value set, or 0 if none has been set yet.
    int value() const override { return values.empty() ? 0 : values.back(); }
    void setStatus(const QString& text) override { statuses.push_back(text); }
    std::pair<int, int> range;
    std::vector<int> values;
    QStringList statuses;
};

class Engine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // March 2023 with 22 working days and 190 hours; the hourly rate H = 3000000 / 190 = 15789
        // used by the figures below follows from these.
        folder.openPeriod(2023, 3, 22, 190);
        // Rubrics outside both bases, one per formula, so their amounts stay apart from
        // the social-security and income-tax chain.
        const std::pair<int, const char16_t*> extra[]
            = { { 140, u"06" }, { 141, u"09" }, { 142, u"11" }, { 143, u"02" }, { 144, u"04" },
                  { 145, u"05" }, { 146, u"07" }, { 147, u"08" } };
        // Frub rows are positional: the code, the label ESSAI, then the formula in the fourth
        // column.
        for (const auto& [code, formula] : extra)
            folder.exec(session().frub,
                u"INSERT INTO Frub VALUES (?, 'ESSAI', 'A', ?, 'N', '0', 'N', 'N', '0')"_s,
                { QString::number(code), QString::fromUtf16(formula) });
    }

    Session& session() { return folder.session(); }

    void employee(const QString& mat, const QString& salary)
    {
        folder.addEmployee(mat, u"NOM"_s, u"PRENOM"_s, salary);
    }
    void element(const QString& mat, int code, const QString& base, const QString& rate = u"0"_s,
        const QString& amount = u"0"_s, const QString& complement = QString())
    {
        // Fpaye columns by position: matricule, rubric, base, rate, amount, complement; the
        // complement reaches Fbul's LibRap, column 8.
        folder.exec(session().paye, u"INSERT INTO Fpaye VALUES (?,?,?,?,?,?)"_s,
            { mat, QString::number(code), base, rate, amount, complement });
    }
    void sql(Store& store, const QString& statement) { folder.exec(store, statement); }

    // Rows come back in SELECT * order, so column positions match kColumns.
    Rows lines(const QString& mat)
    {
        return TestFolder::rows(
            session().bul, u"SELECT * FROM Fbul WHERE Mat=? ORDER BY CodeRub"_s, { mat });
    }
    // Any refusal or error goes to folder.dialogs; progress is not recorded here.
    void calculate(const QString& mat)
    {
        SilentProgress progress;
        CalculateOneEmployee(session(), mat, progress);
    }
    void calculateAll()
    {
        SilentProgress employee, run;
        CalculateAllEmployees(session(), employee, run);
    }

    TestFolder folder;
};

// One employee's lines: the figures of each formula and the chain of special lines.

struct Element {
    // One Fpaye element; rate and amount default to "0", like the element() helper.
    int code;
    const char16_t* base;
    const char16_t* rate = u"0";
    const char16_t* amount = u"0";
};
// The expected text of one Fbul column, named as in kColumns, on the line of one rubric.
struct Cell {
    int code;
    const char16_t* column;
    const char16_t* value;
};
// name also becomes the test's suffix through the instantiation below.
struct LineCase {
    const char* name;
    const char16_t* salary;
    std::vector<Element> elements;
    std::vector<Cell> expected;
    std::vector<const char16_t*> setup = {}; // statements run on the store of the table
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class EngineLines : public Engine, public ::testing::WithParamInterface<LineCase> { };

// Runs one case: applies its setup statements, writes the employee and the elements, calculates,
// then checks the set of rubrics written and each expected cell.
TEST_P(EngineLines, WritesOneLinePerElementWithTheseFigures)
{
    const LineCase& c = GetParam();
    // Statements that name Firg go to the irg store and all others go to frub.
    for (const char16_t* statement : c.setup) {
        const QString text = QString::fromUtf16(statement);
        sql(text.contains(u"Firg"_s) ? session().irg : session().frub, text);
    }
    employee(u"0001"_s, QString::fromUtf16(c.salary));
    QStringList codes;
    for (const Element& e : c.elements) {
        element(u"0001"_s, e.code, QString::fromUtf16(e.base), QString::fromUtf16(e.rate),
            QString::fromUtf16(e.amount));
        codes << QString::number(e.code);
    }
    calculate(u"0001"_s);
    // No case expects a dialog; the last text is printed to explain a failure.
    EXPECT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();

    // Lines are keyed by rubric (column 1), so a rubric written twice would keep only its last
    // line.
    std::map<QString, QStringList> byCode;
    for (const QStringList& row : lines(u"0001"_s))
        byCode[row.value(1)] = row;
    QStringList written;
    for (const auto& [code, row] : byCode)
        written << code;
    codes.sort();
    // The map yields its keys in string order and codes is sorted as strings too, so this holds
    // only when exactly one line per element is written; 300 and 400 appear only because cases
    // list them as elements.
    EXPECT_EQ(written, codes);
    // In WorkedExample, the 300 base is the Gi of 100 and 101, 3000000 + 300000 = 3300000, and 9%
    // of it is 297000; 406 takes 1.5% of that base, 49500. The 400 base is 3300000 − 297000 =
    // 3003000, its key 30030 reads Irg 2500 from Firg, and that is stored as 250000.
    for (const Cell& cell : c.expected) {
        const QString column = QString::fromUtf16(cell.column);
        // kColumns.indexOf turns the column name into its position in the row; an unknown name
        // gives -1 and value() returns an empty string.
        EXPECT_EQ(byCode[QString::number(cell.code)].value(kColumns.indexOf(column)),
            QString::fromUtf16(cell.value))
            << "rubric " << cell.code << ", " << column.toStdString();
    }
}

// Removes every Firg key above 120000 and sets that key's tax to 29500, so the OldScale cases run
// on a scale whose top is 120000.
const char16_t* const kOldScale[]
    = { u"DELETE FROM Firg WHERE Imp > 120000", u"UPDATE Firg SET Irg = 29500 WHERE Imp = 120000" };

// S = 30 000.00, 22 days, 190 hours: H = 15789.
const LineCase kLineCases[] = {
    { "WorkedExample", u"3000000",
        { { 100, u"2200" }, { 101, u"0", u"1000" }, { 140, u"800" }, { 141, u"800", u"12500" },
            { 142, u"1000" }, { 143, u"500", u"40000" }, { 146, u"800" }, { 147, u"800" },
            { 300, u"0", u"900" }, { 400, u"0" }, { 406, u"0", u"150" } },
        { { 100, u"BaseNbre", u"2200" }, { 100, u"Gi", u"3000000" }, { 100, u"Gni", u"0" },
            { 101, u"BaseNbre", u"3000000" }, { 101, u"Taux", u"1000" }, { 101, u"Gi", u"300000" },
            { 101, u"incss", u"O" }, { 101, u"incirg", u"O" }, { 140, u"Gni", u"189468" },
            { 141, u"Gni", u"157890" }, { 142, u"Gni", u"157890" }, { 143, u"Gni", u"200000" },
            { 143, u"incss", u"N" }, { 146, u"Gni", u"221046" }, { 147, u"Gni", u"252624" },
            { 300, u"BaseNbre", u"3300000" }, { 300, u"Taux", u"900" }, { 300, u"Rni", u"297000" },
            { 300, u"Ri", u"0" }, { 300, u"Gi", u"0" }, { 406, u"Rni", u"49500" },
            { 400, u"BaseNbre", u"3003000" }, { 400, u"Ri", u"250000" } },
        { u"UPDATE Firg SET Irg = 2500 WHERE Imp = 30030" } },
    { "BaseSalaryProratedAndFormula03OnThePaidSalary", u"3000000",
        { { 100, u"2100" }, { 101, u"0", u"1000" } },
        { { 100, u"Gi", u"2863623" }, { 101, u"BaseNbre", u"2863623" },
            { 101, u"Gi", u"286362" } } },
    { "HalfDayPaidByFormula04NotByRubric100", u"3000000", { { 100, u"2150" }, { 144, u"2150" } },
        { { 100, u"Gi", u"2863623" }, { 144, u"Gni", u"2931804" } } },
    { "FixedAmountsKeepTheirTextComputedOnesLoseLeadingZeros", u"3000000",
        { { 100, u"02200" }, { 115, u"0", u"0", u"0150000" }, { 145, u"2200", u"0", u"0500000" } },
        { { 100, u"Gi", u"3000000" }, { 115, u"Gi", u"0150000" }, { 145, u"Gni", u"0500000" } } },
    { "Formula05ProratesTheMonthlyAmount", u"3000000", { { 145, u"1100", u"0", u"500000" } },
        { { 145, u"Gni", u"249997" } } },
    { "ProductBelowHundredIsZero", u"3000000", { { 143, u"1", u"50" }, { 147, u"-3" } },
        { { 143, u"Gni", u"0" }, { 147, u"Gni", u"-947" } } },
    { "NegativeProductBelowHundredIsZeroNotALoneMinus", u"3000000", { { 143, u"-1", u"50" } },
        { { 143, u"Gni", u"0" } } },
    { "LowerCaseFlagsGiveNoAmount", u"3000000",
        { { 115, u"0", u"0", u"100000" }, { 143, u"500", u"40000" } },
        { { 115, u"Gi", u"0" }, { 115, u"Gni", u"0" }, { 115, u"Ri", u"0" }, { 115, u"Rni", u"0" },
            { 143, u"Gi", u"0" }, { 143, u"Gni", u"0" }, { 143, u"Ri", u"0" },
            { 143, u"Rni", u"0" } },
        { u"UPDATE Frub SET Imp = 'o' WHERE CodeRub = 115",
            u"UPDATE Frub SET AR = 'a' WHERE CodeRub = 143" } },
    { "BaseSalaryIsATaxableGainWhateverItsRubric", u"3000000", { { 100, u"2200" } },
        { { 100, u"Gi", u"3000000" }, { 100, u"Rni", u"0" } },
        { u"UPDATE Frub SET AR = 'R', Imp = 'N' WHERE CodeRub = 100" } },
    { "Formula03WithoutBaseSalaryUsesZero", u"3000000", { { 101, u"0", u"1000" } },
        { { 101, u"BaseNbre", u"0" }, { 101, u"Gi", u"0" } } },
    { "RubricMissingFromTheTableGivesNoAmountAndNoFlags", u"3000000",
        { { 101, u"0", u"1000" }, { 150, u"100", u"100", u"5000" } },
        { { 150, u"Gi", u"0" }, { 150, u"Gni", u"0" }, { 150, u"Ri", u"0" }, { 150, u"Rni", u"0" },
            { 150, u"incss", u"" }, { 150, u"incirg", u"" }, { 150, u"BaseNbre", u"100" } } },
    { "NoSocialSecurityLine", u"3000000", { { 100, u"2200" }, { 400, u"0" } },
        { { 400, u"BaseNbre", u"3000000" }, { 400, u"Ri", u"000" } } },
    { "NoIncomeTaxLine", u"3000000", { { 100, u"2200" }, { 300, u"0", u"900" } },
        { { 300, u"BaseNbre", u"3000000" }, { 300, u"Rni", u"270000" } } },
    { "NothingInEitherBase", u"3000000",
        { { 200, u"100", u"10000" }, { 300, u"0", u"900" }, { 400, u"0" } },
        { { 200, u"Gni", u"10000" }, { 300, u"BaseNbre", u"" }, { 300, u"Rni", u"" },
            { 400, u"BaseNbre", u"0" }, { 400, u"Ri", u"000" } } },
    { "IrgBaseOfThreeCharactersGivesKeyZero", u"3000000",
        { { 115, u"0", u"0", u"999" }, { 400, u"0" } },
        { { 400, u"BaseNbre", u"999" }, { 400, u"Ri", u"700" } },
        { u"UPDATE Firg SET Irg = 7 WHERE Imp = 0" } },
    { "MealAndTransportEnterTheIrgBaseOnly", u"3000000",
        { { 100, u"2200" }, { 133, u"2200", u"20000" }, { 136, u"2200", u"15000" },
            { 300, u"0", u"900" }, { 400, u"0" } },
        { { 133, u"Gi", u"440000" }, { 136, u"Gi", u"330000" }, { 300, u"BaseNbre", u"3000000" },
            { 300, u"Rni", u"270000" }, { 400, u"BaseNbre", u"3500000" },
            { 400, u"Ri", u"207000" } } },
    { "TaxableContributionGoesToRi", u"3000000", { { 100, u"2200" }, { 484, u"0", u"50" } },
        { { 484, u"Ri", u"15000" }, { 484, u"Rni", u"0" } },
        { u"UPDATE Frub SET Imp = 'O' WHERE CodeRub = 484" } },
    // trunc(S / hn) = 21052631 becomes 21052632 through single precision; formula 11 uses
    // the truncated quotient, formula 08 the rate.
    { "HourlyRateThroughSinglePrecision", u"4000000000", { { 142, u"100" }, { 147, u"100" } },
        { { 142, u"Gni", u"21052631" }, { 147, u"Gni", u"42105264" } } },
    { "OldScaleKey120000ReadsTheTable", u"0", { { 115, u"0", u"0", u"12000000" }, { 400, u"0" } },
        { { 400, u"Ri", u"2950000" } }, { kOldScale[0], kOldScale[1] } },
    { "OldScaleKey120010RoundsHalfToEven", u"0",
        { { 115, u"0", u"0", u"12001000" }, { 400, u"0" } }, { { 400, u"Ri", u"2950400" } },
        { kOldScale[0], kOldScale[1] } },
    { "OldScaleKey120030", u"0", { { 115, u"0", u"0", u"12003000" }, { 400, u"0" } },
        { { 400, u"Ri", u"2951000" } }, { kOldScale[0], kOldScale[1] } },
    { "OldScaleWorkedExampleAbove", u"0", { { 115, u"0", u"0", u"13000075" }, { 400, u"0" } },
        { { 400, u"BaseNbre", u"13000075" }, { 400, u"Ri", u"3300000" } },
        { kOldScale[0], kOldScale[1] } },
    { "DeliveredScaleTopReadsTheTable", u"0", { { 115, u"0", u"0", u"32000999" }, { 400, u"0" } },
        { { 400, u"Ri", u"9070000" } } },
    { "DeliveredScaleAboveTopGoesOnAt35Percent", u"0",
        { { 115, u"0", u"0", u"33000000" }, { 400, u"0" } }, { { 400, u"Ri", u"9420000" } } },
};

// Each entry of kLineCases becomes one test named after its name field. In WorkedExample, H =
// 15789 gives 15789 × 8 × 1.5 = 189468 for 140 at base 800, × 1.75 = 221046 for 146, × 2 = 252624
// for 147, × 1.25 (rate 12500) = 157890 for 141, and 15789 × 10 = 157890 for 142 at base 1000.
INSTANTIATE_TEST_SUITE_P(Cases, EngineLines, ::testing::ValuesIn(kLineCases),
    [](const auto& info) { return std::string(info.param.name); });

// Quotes, an accented letter, a semicolon and a SQL comment marker must come back in LibRap
// unchanged.
TEST_F(Engine, ComplementTextIsKeptVerbatim)
{
    const QString complement = u"PRIME \"SPECIALE\" D'ÉTÉ; --"_s;
    employee(u"0001"_s, u"3000000"_s);
    element(u"0001"_s, 115, u"0"_s, u"0"_s, u"100"_s, complement);
    calculate(u"0001"_s);
    EXPECT_EQ(lines(u"0001"_s).at(0).value(8), complement);
}

// The drivers: progress, messages, refusals.

TEST_F(Engine, OneEmployeeReportsEachStepOnItsBar)
{
    employee(u"0001"_s, u"3000000"_s);
    element(u"0001"_s, 100, u"2200"_s);
    element(u"0001"_s, 300, u"0"_s, u"900"_s);
    element(u"0001"_s, 400, u"0"_s);
    RecordingProgress progress;
    CalculateOneEmployee(session(), u"0001"_s, progress);

    // The bar spans 0 to 700 whatever the number of rubrics.
    EXPECT_EQ(progress.range, std::make_pair(0, 700));
    EXPECT_EQ(progress.statuses,
        QStringList({ u"Initialisation des variables..."_s, u"Lecture des éléments de paye..."_s,
            u"Enregistrement de la rubrique : 100"_s, u"Enregistrement de la rubrique : 300"_s,
            u"Enregistrement de la rubrique : 400"_s, u"Calcul de la base ss"_s,
            u"Enregistrement de la base ss"_s, u"Calcul des retenues"_s,
            u"Calcul de la retenue sécurité sociale..."_s, u"Calcul de la base IRG ..."_s,
            u"Calcul de l'IRG ..."_s, u"Enregistrement de la base IRG..."_s,
            u"Enregistrement de la retenue IRG..."_s, u"Calcul paye terminée..."_s }));
    // 0, 1, 1, then a step of 1 to 11 per rubric and step, 1 to 6 per formula-10 rubric
    // of the table (300, 406, 484), and 700 at the end.
    ASSERT_EQ(progress.values.size(), 3u + 3 + 6 + 3 + 2 + 1);
    EXPECT_EQ(progress.values[0], 0);
    EXPECT_EQ(progress.values[1], 1);
    EXPECT_EQ(progress.values[2], 1);
    for (size_t i = 3; i + 1 < progress.values.size(); ++i) {
        const int step = progress.values[i] - progress.values[i - 1];
        // Indices 9 to 11 are taken as the three formula-10 steps, which may move by at most 6;
        // every other step after index 2 may move by at most 11.
        const bool contribution = i >= 3 + 3 + 3 && i < 3 + 3 + 3 + 3;
        EXPECT_GE(step, 1) << i;
        EXPECT_LE(step, contribution ? 6 : 11) << i;
    }
    EXPECT_EQ(progress.values.back(), 700);
}

TEST_F(Engine, AllEmployeesReportTheRunOnTheSecondBar)
{
    for (const QString& mat : { u"0001"_s, u"0002"_s }) {
        employee(mat, u"3000000"_s);
        element(mat, 100, u"2200"_s);
    }
    RecordingProgress employeeBar, run;
    CalculateAllEmployees(session(), employeeBar, run);
    EXPECT_EQ(run.range, std::make_pair(0, 700));
    EXPECT_EQ(run.statuses,
        QStringList(
            { u"Initialisation des variables..."_s, u"Initialisation des bulletins de paie..."_s,
                u"Calcul paye en curs... Matricule: 0001"_s,
                u"Calcul paye en curs... Matricule: 0002"_s, u"Calcul paye terminée..."_s }));
    ASSERT_EQ(run.values.size(), 5u);
    // The run bar goes 1 and 2 for the two opening statuses, then one value per employee, each at
    // most 31 above the last, and 700 at the end.
    EXPECT_EQ(run.values[0], 1);
    EXPECT_EQ(run.values[1], 2);
    EXPECT_GE(run.values[2] - run.values[1], 1);
    EXPECT_LE(run.values[2] - run.values[1], 31);
    EXPECT_EQ(run.values[4], 700);
    // The employee bar also ends on the closing status.
    EXPECT_EQ(employeeBar.statuses.back(), u"Calcul paye terminée..."_s);
}

TEST_F(Engine, EmptyMatriculeIsRefused)
{
    calculate(QString());
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Matricule incorrect"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez un matricule! "_s);
}

TEST_F(Engine, UnknownMatriculeIsReportedAndChangesNothing)
{
    employee(u"0001"_s, u"3000000"_s);
    element(u"0001"_s, 100, u"2200"_s);
    calculate(u"0001"_s);
    // The snapshot is taken after a real calculation, so the check proves that existing lines are
    // left untouched, not merely that the table stays empty.
    const Payslips before = payslips(session().bul);
    folder.dialogs.clear();
    calculate(u"9999"_s);
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Matricule incorrect"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Le matricule 9999 n'existe pas dans la table du personnel ! "_s);
    EXPECT_EQ(payslips(session().bul), before);
}

// Absurd figures used to wrap in 64 bits: a line held 9223372036854775807 and the payslip a net
// of -92 233 720 368 542 758.09. Such an employee is refused before anything is written; the
// others are calculated.
TEST_F(Engine, AnAmountBeyondTheLimitIsRefusedBeforeAnythingIsWritten)
{
    // 0001 pairs a negative salary with a formula-05 rubric whose base and amount are fifteen
    // nines, enough to pass the 100 000 000 000.00 DA limit named in the message.
    employee(u"0001"_s, u"-5000"_s);
    element(u"0001"_s, 145, u"999999999999999"_s, u"0"_s, u"999999999999999"_s);
    element(u"0001"_s, 105, u"0"_s, u"200"_s);
    employee(u"0002"_s, u"3000000"_s);
    element(u"0002"_s, 100, u"2200"_s);
    const QString message = u"La paye du matricule 0001 n'est pas calculée : la rubrique 145 "
                            u"dépasse 100 000 000 000.00 DA. Corrigez ses éléments de paye."_s;
    calculate(u"0001"_s);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Montant hors limites"_s);
    EXPECT_EQ(folder.dialogs.texts(), std::vector<QString> { message });
    EXPECT_TRUE(lines(u"0001"_s).empty());

    folder.dialogs.clear();
    calculateAll();
    // The whole run gives the same single message and still calculates 0002.
    EXPECT_EQ(folder.dialogs.texts(), std::vector<QString> { message });
    EXPECT_TRUE(lines(u"0001"_s).empty());
    EXPECT_EQ(lines(u"0002"_s).size(), 1u);
    // Nothing stored is beyond what the sums can add.
    for (const QString& column : { u"BaseNbre"_s, u"Gi"_s, u"Gni"_s, u"Ri"_s, u"Rni"_s })
        EXPECT_EQ(
            TestFolder::rows(session().bul,
                u"SELECT count(*) FROM Fbul WHERE abs(CAST(%1 AS INTEGER)) > 10000000000000"_s.arg(
                    column))[0][0],
            u"0"_s);
}

TEST_F(Engine, EmployeeWithoutElementsLosesHisLinesAndIsReported)
{
    employee(u"0001"_s, u"3000000"_s);
    employee(u"0002"_s, u"2000000"_s);
    employee(u"0003"_s, u"2000000"_s);
    element(u"0001"_s, 100, u"2200"_s);
    element(u"0002"_s, 100, u"2200"_s);
    calculateAll();
    folder.dialogs.clear();
    // 0002 had lines from the first run; deleting his elements shows that a calculation without
    // elements removes those lines.
    sql(session().paye, u"DELETE FROM Fpaye WHERE Mat = '0002'"_s);

    calculate(u"0002"_s);
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"Matricule inexistant dans les variables paie ! "_s);
    EXPECT_TRUE(lines(u"0002"_s).empty());

    // The whole run reports each such employee and goes on.
    folder.dialogs.clear();
    // Two messages, for 0002 and for 0003, who never had elements; 0001 is still calculated.
    calculateAll();
    EXPECT_EQ(folder.dialogs.texts(),
        std::vector<QString>(2, u"Matricule inexistant dans les variables paie ! "_s));
    EXPECT_EQ(lines(u"0001"_s).size(), 1u);
}

TEST_F(Engine, BlockedPayIsRefusedAloneAndSkippedInTheWholeRun)
{
    for (const QString& mat : { u"0001"_s, u"0002"_s }) {
        employee(mat, u"3000000"_s);
        element(mat, 100, u"2200"_s);
    }
    calculateAll();
    // Setting every base to 1100 changes what a recalculation writes, so untouched lines can be
    // told apart from new ones; 0001's Gi drops to 1499993.
    sql(session().paye, u"UPDATE Fpaye SET BaseNbre = '1100'"_s);
    sql(session().bloc, u"INSERT INTO Fbloc VALUES ('CONGE', '0002')"_s);

    calculate(u"0002"_s);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Paye bloquée"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"La paye de ce salarié est bloquée ! "_s);
    ASSERT_EQ(lines(u"0002"_s).size(), 1u);
    EXPECT_EQ(lines(u"0002"_s)[0].value(4), u"3000000"_s); // the lines stay as they were

    folder.dialogs.clear();
    calculateAll();
    EXPECT_TRUE(folder.dialogs.entries().empty());
    // In the whole run a blocked pay raises no dialog, and its lines are deleted rather than kept.
    EXPECT_TRUE(lines(u"0002"_s).empty());
    EXPECT_EQ(lines(u"0001"_s).at(0).value(4), u"1499993"_s);
}

TEST_F(Engine, PeriodWithoutWorkingDaysOrHoursIsRefusedBeforeAnyWrite)
{
    employee(u"0001"_s, u"3000000"_s);
    element(u"0001"_s, 100, u"2200"_s);
    calculate(u"0001"_s);
    sql(session().paye, u"UPDATE Fpaye SET BaseNbre = '1100'"_s);
    const Payslips before = payslips(session().bul);
    // Zero days and zero hours are tried in turn; both drivers are called, one dialog each, and
    // Fbul must still match the lines written before the bases changed.
    for (const auto& [days, hours] : { std::pair { 0, 190 }, std::pair { 22, 0 } }) {
        session().period.workingDays = days;
        session().period.workingHours = hours;
        folder.dialogs.clear();
        calculate(u"0001"_s);
        calculateAll();
        EXPECT_EQ(folder.dialogs.entries().size(), 2u);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Période incorrecte"_s);
        EXPECT_EQ(payslips(session().bul), before);
    }
}

TEST_F(Engine, BaseSalaryOfOneEmployeeNeverReachesTheNext)
{
    employee(u"0001"_s, u"3000000"_s);
    employee(u"0002"_s, u"2000000"_s);
    element(u"0001"_s, 100, u"2200"_s);
    element(u"0002"_s, 101, u"0"_s, u"1000"_s);
    calculateAll();
    // Columns 2 and 4 are BaseNbre and Gi: formula 03 for 0002 must see a base salary of 0, not
    // the 3000000 left by 0001.
    EXPECT_EQ(lines(u"0002"_s).at(0).value(2), u"0"_s);
    EXPECT_EQ(lines(u"0002"_s).at(0).value(4), u"0"_s);
}

TEST_F(Engine, WholeRunDropsLinesOfMatriculesNoLongerEmployed)
{
    employee(u"0001"_s, u"3000000"_s);
    element(u"0001"_s, 100, u"2200"_s);
    // 0099 is not in Fpers, so the whole run must drop this line.
    sql(session().bul,
        u"INSERT INTO Fbul VALUES ('0099', 100, '2200', '0', '5', '0', '0', '0', '', 'O', 'O')"_s);
    calculateAll();
    const Payslips after = payslips(session().bul);
    EXPECT_EQ(after.size(), 1u);
    EXPECT_EQ(after.count(u"0001"_s), 1u);
}

// A generated company: repeat runs, the grouped reads, failures and crashes.

class EngineCompany : public ::testing::Test {
protected:
    // Number of employees the generator writes; payslip counts are checked against it.
    static constexpr int kEmployees = 30;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(datagen::writeBenchmarkCompany(folder.root(), 2023, 3, kEmployees, &error))
            << error.toStdString();
        // This period has 173 working hours, not the 190 used by Engine.
        folder.openPeriod(2023, 3, 22, 173);
    }
    Session& session() { return folder.session(); }
    void calculateAll()
    {
        SilentProgress employee, run;
        CalculateAllEmployees(session(), employee, run);
    }
    // New inputs for every employee; some of them also get another set of rubrics, so both
    // ways of replacing lines are exercised.
    void changeInputs()
    {
        TestFolder::exec(
            session().pers, u"UPDATE Fpers SET Salbase = CAST(Salbase AS INTEGER) + 123456"_s);
        // With five-digit matricules, those below 00008 are the first seven; losing rubric 105
        // changes their set of lines, while the others keep theirs and are rewritten in place.
        TestFolder::exec(
            session().paye, u"DELETE FROM Fpaye WHERE CodeRub = 105 AND Mat < '00008'"_s);
    }

    TestFolder folder;
    // Holds the folder copies made by the crash test.
    QTemporaryDir scratch;
};

TEST_F(EngineCompany, RepeatedRunsWriteTheSameLinesOnce)
{
    calculateAll();
    const Payslips first = payslips(session().bul);
    EXPECT_EQ(first.size(), size_t(kEmployees));
    // Each Fpaye element becomes exactly one Fbul line, so the two counts match.
    const QString elements = queryText(session().paye, u"SELECT count(*) FROM Fpaye"_s);
    EXPECT_EQ(queryText(session().bul, u"SELECT count(*) FROM Fbul"_s), elements);

    calculateAll();
    // A second whole run and single runs for 00001 and 00017 must rewrite identical lines without
    // any dialog.
    EXPECT_EQ(payslips(session().bul), first);
    for (const QString& mat : { u"00001"_s, u"00017"_s }) {
        SilentProgress progress;
        CalculateOneEmployee(session(), mat, progress);
    }
    EXPECT_EQ(payslips(session().bul), first);
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

// The engine completes the special lines in memory; the stored lines must agree with
// what the grouped reads of Fbul give.
TEST_F(EngineCompany, SpecialLinesAgreeWithTheStoredLines)
{
    calculateAll();
    for (const auto& [mat, lines] : payslips(session().bul)) {
        Store& bul = session().bul;
        const QString ssBase
            = queryText(bul, u"SELECT SUM(Gi) FROM Fbul WHERE Mat=? and incss='O'"_s, { mat });
        const qint64 deduction = integerValue(
            queryText(bul, u"SELECT (Rni) FROM Fbul WHERE Mat=? And CodeRub=300"_s, { mat }));
        const qint64 extra = integerValue(queryText(bul,
            u"SELECT sum(gi+gni) FROM Fbul WHERE Mat=? And (CodeRub=133 or coderub=136)"_s,
            { mat }));
        for (const QStringList& line : lines) {
            if (line.value(1) == u"300") {
                EXPECT_EQ(line.value(2), ssBase) << mat.toStdString();
                EXPECT_EQ(line.value(7),
                    QString::number(integerValue(ssBase) * integerValue(line.value(3)) / 10000))
                    << mat.toStdString();
            }
            if (line.value(1) == u"400") {
                EXPECT_EQ(integerValue(line.value(2)), integerValue(ssBase) - deduction + extra)
                    << mat.toStdString();
            }
        }
    }
}

// Work on a copy of the folder: the stores are closed around the copy so that it holds
// every commit, and its logs are left behind.
void copyMonth(Session& session, const QString& from, const QString& to)
{
    // Closes every store, shared and monthly, so the files hold every commit before the tree is
    // copied; the session's stores are reopened afterwards.
    for (Store* store : session.sharedStores())
        store->close();
    session.closeMonthStores();
    QString error;
    // An ASSERT here returns only from copyMonth; the calling test keeps running.
    ASSERT_TRUE(datagen::copyTree(from, to, &error)) << error.toStdString();
    ASSERT_TRUE(session.OpenDataStores());
}

Payslips payslipsIn(const QString& root)
{
    // Opens the March 2023 bul.db under root directly, without a Session, following the
    // year/Mmonth layout.
    Store bul(u"bul.db"_s);
    EXPECT_TRUE(bul.open(root + u"/2023/M03/bul.db"_s)) << bul.errorText().toStdString();
    return payslips(bul);
}

// Every employee's payslip is either the one before the run or the one after it.
void expectWhollyOldOrNew(const Payslips& found, const Payslips& before, const Payslips& after,
    int* oldCount, int* newCount)
{
    *oldCount = *newCount = 0;
    // Checks each matricule of after; one matching neither snapshot fails the test, and before.at
    // throws if the matricule is absent from before.
    for (const auto& [mat, expected] : after) {
        const auto it = found.find(mat);
        // A matricule with no lines is compared as an empty payslip.
        const Rows lines = it == found.end() ? Rows() : it->second;
        if (lines == expected)
            ++*newCount;
        else if (lines == before.at(mat))
            ++*oldCount;
        else
            ADD_FAILURE() << "payslip of " << mat.toStdString() << " is half written";
    }
}

TEST_F(EngineCompany, FailedWriteKeepsThatEmployeesOldLines)
{
    calculateAll();
    const Payslips before = payslips(session().bul);
    changeInputs();
    // A write refused for two employees: one whose lines are rewritten in place, one whose
    // rubrics changed so his lines are deleted and inserted again.
    TestFolder::exec(session().bul,
        u"CREATE TRIGGER refuse_update BEFORE UPDATE ON Fbul WHEN NEW.Mat = '00012' AND "
        "NEW.CodeRub = 300 BEGIN SELECT RAISE(ABORT, 'disque plein'); END"_s);
    TestFolder::exec(session().bul,
        u"CREATE TRIGGER refuse_insert BEFORE INSERT ON Fbul WHEN NEW.Mat = '00003' AND "
        "NEW.CodeRub = 300 BEGIN SELECT RAISE(ABORT, 'disque plein'); END"_s);
    calculateAll();

    // One "disque plein" dialog for each refused employee; their neighbours 00013 and 00004 still
    // get new lines, so a failure stays with one employee.
    EXPECT_EQ(folder.dialogs.texts(), std::vector<QString>(2, u"disque plein"_s));
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur CheckDataBaseUpdate "_s);
    const Payslips after = payslips(session().bul);
    EXPECT_EQ(after.at(u"00012"_s), before.at(u"00012"_s));
    EXPECT_EQ(after.at(u"00003"_s), before.at(u"00003"_s));
    EXPECT_NE(after.at(u"00013"_s), before.at(u"00013"_s));
    EXPECT_NE(after.at(u"00004"_s), before.at(u"00004"_s));
}

// On a full disk the run stops at the first failure with one message that says how far it
// went. SQLite undoes the month's transaction by itself there, so every employee keeps his
// previous lines, and the message says so rather than one box per employee.
TEST_F(EngineCompany, AFullDiskStopsTheRunWithOneMessage)
{
    calculateAll();
    const Payslips before = payslips(session().bul);
    // Longer lines that the file has no room for.
    TestFolder::exec(session().paye, u"UPDATE Fpaye SET LibRap = ?"_s, { QString(200, u'X') });
    // Capping max_page_count at the current page count leaves no room for the longer LibRap text,
    // so the first write that needs a new page fails with "database or disk is full".
    const qint64 pages = integerValue(queryText(session().bul, u"PRAGMA page_count"_s));
    TestFolder::exec(session().bul, u"PRAGMA max_page_count = %1"_s.arg(pages));
    SilentProgress employee, run;
    CalculateAllEmployees(session(), employee, run);

    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    const QString text = folder.dialogs.lastText();
    EXPECT_TRUE(text.startsWith(u"Calcul de la paye interrompu au matricule "_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"database or disk is full"_s)) << text.toStdString();
    EXPECT_TRUE(
        text.endsWith(u"0 salarié(s) calculé(s) ; les autres gardent leurs lignes précédentes."_s))
        << text.toStdString();
    EXPECT_EQ(payslips(session().bul), before);
    // The run bar's last status marks the interruption rather than the end.
    EXPECT_EQ(run.status(), u"Calcul paye interrompu..."_s);
}

// The child side of the crash test: runs the whole calculation on the folder it is given
// and kills itself after a number of row changes in Fbul, in the middle of an employee.
TEST(EngineCrashChild, CalculatesUntilKilled)
{
    // In an ordinary test run this variable is unset, so the test skips and does nothing.
    const QString root = qEnvironmentVariable("QUORIX_CRASH_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "run by EngineCompany.KilledRunLeavesEachPayslipWholly";
    // static so the capture-less hook can reach it. SQLite calls the hook on each insert, update
    // or delete in bul, and at 0 the process dies from SIGKILL in the middle of a transaction,
    // with no cleanup.
    static int changesLeft = qEnvironmentVariableIntValue("QUORIX_CRASH_AFTER");
    RecordingDialogs dialogs;
    // A separate Session on the copied folder, with its own dialogs, since no fixture is used
    // here.
    Session session(root, dialogs);
    ASSERT_TRUE(session.openReference());
    session.period = Period::make(3, 2023, 22, 173);
    ASSERT_TRUE(session.OpenDataStores());
    sqlite3_update_hook(
        session.bul.db(),
        [](void*, int, const char*, const char*, sqlite3_int64) {
            if (--changesLeft == 0)
                std::raise(SIGKILL);
        },
        nullptr);
    SilentProgress employee, run;
    CalculateAllEmployees(session, employee, run);
}

TEST_F(EngineCompany, KilledRunLeavesEachPayslipWholly)
{
    calculateAll();
    const Payslips before = payslips(session().bul);
    changeInputs();
    const QString pristine = scratch.filePath(u"pristine"_s);
    // pristine holds the changed inputs with the old lines, the state each crash copy starts from.
    copyMonth(session(), folder.root(), pristine);
    calculateAll();
    // The normal run on the fixture folder gives the new payslips that each crash copy is compared
    // with.
    const Payslips after = payslips(session().bul);

    // Row changes per employee: 12 in place; 11 inserts after 12 deletes when his rubrics
    // changed (the first seven). Kill in the first employee, among the changed ones, and
    // among those rewritten in place.
    for (const int changes : { 5, 40, 150, 255 }) {
        const QString copy = scratch.filePath(u"crash%1"_s.arg(changes));
        copyMonth(session(), pristine, copy);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QUORIX_CRASH_DIR"_s, copy);
        env.insert(u"QUORIX_CRASH_AFTER"_s, QString::number(changes));
        child.setProcessEnvironment(env);
        // The child is this same test binary, filtered to EngineCrashChild; it reads the copy's
        // folder and the change count from its environment.
        child.start(
            QCoreApplication::applicationFilePath(), { u"--gtest_filter=EngineCrashChild.*"_s });
        ASSERT_TRUE(child.waitForFinished(60000));
        // CrashExit shows the kill was reached before the run finished; otherwise the child's
        // output is printed.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();

        int oldCount = 0, newCount = 0;
        // At least one employee must keep his old payslip, and all 30 must be exactly old or
        // exactly new.
        expectWhollyOldOrNew(payslipsIn(copy), before, after, &oldCount, &newCount);
        EXPECT_GT(oldCount, 0) << changes;
        EXPECT_EQ(oldCount + newCount, kEmployees) << changes;
    }
}

} // namespace

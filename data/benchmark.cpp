/*
 * Builds a reproducible company for one period: writePeriod lays out the period, and the template
 * on first use, then each employee gets one 22-value Fpers row and twelve pay elements, all drawn
 * from one seeded generator, and both lists are inserted by addEmployees and addElements. Every
 * draw comes from the same sequence, so adding, removing or reordering a between() call changes
 * every employee after that point, not only the field edited.
 */
#include "datafile.h"

#include <random>

using namespace Qt::StringLiterals;

namespace datagen {

namespace {

const QString kBanks[] = { u"BNA"_s, u"CPA"_s, u"BADR"_s, u"BEA"_s, u"BDL"_s, u"CNEP BANQUE"_s };
const QString kWilayas[] = { u"CHLEF"_s, u"ALGER"_s, u"ORAN"_s, u"BLIDA"_s, u"TIPAZA"_s,
    u"AIN-DEFLA"_s, u"RELIZANE"_s, u"MEDEA"_s };
const QString kJobs[] = { u"OUVRIER"_s, u"AGENT DE MAITRISE"_s, u"TECHNICIEN"_s, u"COMPTABLE"_s,
    u"CHAUFFEUR"_s, u"CADRE"_s };

QString cents(qint64 value)
{
    return QString::number(value);
}

} // namespace

bool writeBenchmarkCompany(const QString& root, int year, int month, int employees, QString* error)
{
    constexpr int days = 22;
    if (!writePeriod(root, year, month, days, 173, error))
        return false;
    // A fixed seed: every folder of the same size holds the same company.
    std::mt19937 random(20240301);
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    std::vector<QStringList> people;
    std::vector<Element> elements;
    people.reserve(employees);
    elements.reserve(size_t(employees) * 12);
    for (int n = 1; n <= employees; ++n) {
        const QString mat = u"%1"_s.arg(n, 5, 10, QChar(u'0'));
        // Two values in ten, 0 and 1, give a cash payer with no bank, no account number and mode
        // E; the other eight get a bank, an account number and mode V.
        const bool transfer = between(0, 9) > 1;
        const QString bank = transfer ? kBanks[between(0, 5)] : QString();
        const int children = between(0, 5);
        const qint64 salary = between(200, 2500) * 10000LL; // 20 000 to 250 000 DA
        // Values follow the 22 Fpers columns in order, Mat first and Bank at index 19, where
        // addEmployees reads it; birth days stop at 28 so that every month is valid.
        people.push_back({ mat, u"NOM%1"_s.arg(n), u"PRENOM%1"_s.arg(n),
            u"%1/%2/%3"_s.arg(between(1, 28), 2, 10, QChar(u'0'))
                .arg(between(1, 12), 2, 10, QChar(u'0'))
                .arg(between(1960, 2003)),
            u"CITE %1 LOGEMENTS"_s.arg(between(10, 999)), kWilayas[between(0, 7)],
            kJobs[between(0, 5)], u"PRODUCTION"_s, QString::number(between(1, 20)),
            QString::number(between(0, 10)), u"01/01/2015"_s, QString(), QString(),
            between(0, 4) ? u"P"_s : u"T"_s, children ? u"M"_s : u"C"_s, QString::number(children),
            u"1%1"_s.arg(7204000000LL + n), between(0, 1) ? u"M"_s : u"F"_s,
            transfer ? u"00%1"_s.arg(100000000000LL + n * 7919LL) : QString(), bank, cents(salary),
            transfer ? u"V"_s : u"E"_s });

        // Twelve elements over formulas 00 to 10: days worked (21.50 now and then),
        // percentages of the base, overtime, fixed amounts, daily allowances, deductions.
        const int absent = between(0, 9) > 7 ? between(1, 3) : 0;
        // Two employees in ten miss one to three days and one in twenty loses a half day: with 2
        // days absent and the half day, (22 - 2) * 100 - 50 = 1950, that is 19.50 days.
        const qint64 worked = (days - absent) * 100 - (between(0, 19) ? 0 : 50);
        elements.push_back({ mat, 100, cents(worked), u"00"_s, u"00"_s, QString() });
        elements.push_back({ mat, 101, u"00"_s, cents(between(1, 20) * 100), u"00"_s, QString() });
        elements.push_back({ mat, 105, u"00"_s, cents(between(0, 15) * 100), u"00"_s, QString() });
        elements.push_back({ mat, 110, cents(between(0, 20) * 100), u"00"_s, u"00"_s, QString() });
        elements.push_back({ mat, between(0, 1) ? 111 : 112, cents(between(0, 12) * 50), u"00"_s,
            u"00"_s, QString() });
        elements.push_back(
            { mat, 115, u"00"_s, u"00"_s, cents(between(10, 80) * 10000), QString() });
        elements.push_back({ mat, between(0, 1) ? 120 : 125, u"00"_s, u"00"_s,
            cents(between(5, 300) * 10000), u"MOIS PRECEDENT"_s });
        elements.push_back({ mat, 133, cents(worked), u"20000"_s, u"00"_s, QString() });
        elements.push_back({ mat, 136, cents(worked), u"15000"_s, u"00"_s, QString() });
        // Each employee gets exactly one of these two, which keeps the count at twelve: the family
        // allowance with a base of children times 100, or an advance when there are no children.
        if (children)
            elements.push_back({ mat, 200, cents(children * 100), u"60000"_s, u"00"_s, QString() });
        else
            elements.push_back(
                { mat, 310, u"00"_s, u"00"_s, cents(between(1, 20) * 100000), u"AVANCE"_s });
        elements.push_back({ mat, 300, u"00"_s, u"900"_s, u"00"_s, QString() });
        elements.push_back({ mat, 400, u"00"_s, u"00"_s, u"00"_s, QString() });
    }
    return addEmployees(root, year, month, people, error)
        && addElements(root, year, month, elements, error);
}

} // namespace datagen

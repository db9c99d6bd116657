/*
 * Turns stored payroll-mass parameters into the rates and amounts the lists show, and checks and
 * saves what the parameters window submits. Rates are stored as text with a point separator.
 * parameterRate reads them back, shownParameterRate rounds them for display, and parameterAmount
 * applies them to a salary base in hundredths. storeParameters runs parametersRefusal first, then
 * writes the employer to Femp and the parameter to Fparms. The check-box flags go on that
 * parameter's row, and buildParameterList reads them back from the last row.
 */
#include "parameters.h"

#include "parameter_table.h"
#include "shell/dialogs.h"
#include "shell/employer_table.h"
#include "shell/text.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString flag(bool ticked)
{
    // This is the text form of the ApMois and ApAnnee flags, which buildParameterList reads back
    // by testing integerValue == 1.
    return ticked ? u"1"_s : u"0"_s;
}

// The rate as the recapitulations read it: a comma typed as decimal separator is stored as a
// point, so 0,5 counts as half a percent instead of reading 0; spaces go, as they do for
// IsNumericText.
QString storedRate(const QString& typed)
{
    QString rate = typed;
    rate.remove(u' ');
    rate.replace(u',', u'.');
    return rate;
}

} // namespace

float parameterRate(const QString& stored)
{
    // Leading whitespace is skipped, one sign is allowed, then digits and a single point; any
    // other character ends the number. So " 7.5%" reads "7.5", "1.2.3" reads "1.2" and "0,5" reads
    // "0".
    qsizetype i = 0;
    while (i < stored.size() && stored[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < stored.size() && (stored[i] == u'+' || stored[i] == u'-'))
        ++i;
    bool point = false;
    for (; i < stored.size(); ++i) {
        const QChar c = stored[i];
        if (c == u'.' && !point)
            point = true;
        else if (c < u'0' || c > u'9')
            break;
    }
    bool ok = false;
    const float value = stored.mid(start, i - start).toFloat(&ok);
    // A prefix that does not parse, such as "" or "-", gives 0.
    return ok ? value : 0.0f;
}

QString shownParameterRate(const QString& stored)
{
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return FormatRate(std::nearbyint(parameterRate(stored))).trimmed();
}

qint64 parameterAmount(const QString& storedRate, qint64 salaryBase)
{
    // Example: rate 26 on 95080 gives 24720.8, rounded to 24721. Rate 6.5 on 100 gives 6.5, which
    // rounds to even, 6.
    const long double product
        = static_cast<long double>(parameterRate(storedRate)) * salaryBase / 100;
    // nearbyintl follows the default rounding mode: to nearest, halves to even.
    const long double rounded = std::nearbyintl(product);
    // The negated comparison also sends NaN to 0. Results beyond about ±9.2e18 give 0 instead of
    // reaching the cast.
    if (!(rounded > -9.2e18L) || rounded > 9.2e18L)
        return 0;
    return static_cast<qint64>(rounded);
}

ReportTable parameterAmountColumns()
{
    ReportTable table;
    table.addColumn(u"N°"_s, 60, Align::Centre);
    table.addColumn(u" Paramètre"_s, 150, Align::Centre);
    table.addColumn(u" Taux"_s, 50, Align::Right);
    table.addColumn(u" Montant"_s, 100, Align::Right);
    return table;
}

ReportTable parameterAmounts(
    Store& fparms, qint64 salaryBase, const std::function<void(const QString&)>& each)
{
    ReportTable table = parameterAmountColumns();
    for (const Parameter& p : allParameters(fparms)) {
        table.addRow({ p.number, p.name, shownParameterRate(p.rate),
            displayAmount(parameterAmount(p.rate, salaryBase)) });
        // each is optional; when set, it is called after the row of that parameter is added.
        if (each)
            each(p.name);
    }
    return table;
}

ParameterList buildParameterList(Session& session)
{
    ParameterList list;
    list.table.addColumn(u"N° d'ordre"_s, 70, Align::Centre);
    list.table.addColumn(u"Paramètre"_s, 100);
    list.table.addColumn(u"Taux (%)"_s, 70, Align::Right);
    const std::vector<Parameter> parameters = allParameters(session.fparms);
    for (const Parameter& p : parameters) {
        list.table.addRow({ p.number.trimmed(), p.name.trimmed(), shownParameterRate(p.rate) });
        // The view shows the trimmed name and the rounded rate. stored keeps the name and rate as
        // read, so the window can put back the exact stored rate.
        list.stored.push_back({ p.number.trimmed(), p.name, p.rate });
    }
    // The check boxes follow only the last row in order-number order; with no rows, both stay
    // false.
    if (!parameters.empty()) {
        list.monthly = integerValue(parameters.back().monthly) == 1;
        list.annual = integerValue(parameters.back().annual) == 1;
    }
    return list;
}

QString parametersRefusal(const ParametersForm& form)
{
    const Employer& e = form.employer;
    const ParameterEntry& p = form.entry;
    if (e.number.isEmpty())
        return u"N° employeur incorrect ! "_s;
    if (e.name.isEmpty())
        return u"Dénomination employeur incorrecte ! "_s;
    if (e.company.isEmpty())
        return u"Raison sociale incorrecte ! "_s;
    if (e.address.isEmpty())
        return u"Adresse employeur incorrecte ! "_s;
    // Checks run in this order and the first failure is returned. "0" and "abc" fail here; "10000"
    // passes here but fails the pattern below, while "007" passes both.
    if (p.order.isEmpty() || !IsNumericText(p.order) || integerValue(p.order) <= 0)
        return u"N° d'ordre incorrect ! "_s;
    // Fparms.No is an INTEGER column: "1,5" or twenty digits would be stored as another number.
    static const QRegularExpression wholeNumber(u"^[0-9]{1,4}$"_s);
    if (!wholeNumber.match(p.order.trimmed()).hasMatch())
        return u"Le champ « N° d'ordre » doit être un nombre entier de 1 à 9999 !"_s;
    if (p.name.isEmpty())
        return u"Paramètre incorrect ! "_s;
    if (p.rate.isEmpty() || !IsNumericText(p.rate))
        return u"Taux incorrect ! "_s;
    // Whatever numberFieldError returns is the final answer; an empty text lets the form be saved.
    return numberFieldError(u"Taux"_s, p.rate, false);
}

bool storeParameters(Session& session, const ParametersForm& form)
{
    const QString refusal = parametersRefusal(form);
    if (!refusal.isEmpty()) {
        session.dialogs().message(u"Erreur"_s, refusal);
        return false;
    }
    const Employer& e = form.employer;
    // The session takes the employer values only once Femp has accepted them. A refused write
    // leaves the session unchanged and is reported, and the parameter is still written below.
    if (writeEmployer(session.femp, e)) {
        session.employer.number = e.number;
        session.employer.name = e.name;
        session.employer.company = e.company;
        session.employer.address = e.address;
    } else {
        session.dialogs().message(u"Erreur"_s,
            u"L'employeur n'a pas été enregistré : la table Femp ne contient aucune ligne à "
            u"mettre à jour."_s);
    }
    const ParameterEntry& p = form.entry;
    // The rate is normalised, so "0,5" is stored as "0.5". The flags go on this row only: saving
    // order 3 while order 5 exists leaves the reloaded boxes on order 5's flags. True is returned
    // whatever the two writes returned.
    writeParameter(session.fparms,
        { p.order, p.name, storedRate(p.rate), flag(form.monthly), flag(form.annual) });
    return true;
}

void removeParameter(Session& session, const QString& order)
{
    // The order text is passed as typed, and the delete's result is not reported.
    deleteParameterRow(session.fparms, order);
}

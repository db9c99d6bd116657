/*
 * Turns a FilingForm into a two-column report table, one caption and one value per row, for the
 * export of the filing form.
 */
#include "filing_form.h"

using namespace Qt::StringLiterals;

ReportTable filingFormTable(const FilingForm& form)
{
    ReportTable table;
    table.addColumn(u"Bordereau de dépôt de la DAS"_s, 250);
    table.addColumn(u"Valeur"_s, 250, Align::Right);
    const Employer& e = form.employer;
    const DasTotals& t = form.totals;
    // Rows follow this array's order. The declaration type is always the constant "N", and the
    // quarters and total are copied as the texts they already hold, with no reformatting.
    const std::pair<QString, QString> lines[] = { { u"AGENCE DE"_s, form.agency },
        { u"N° Employeur"_s, e.number }, { u"Dénomination"_s, e.name },
        { u"Raison sociale"_s, e.company }, { u"Adresse"_s, e.address },
        { u"Déclaration pour l'exercice"_s, form.year }, { u"Type de déclaration"_s, u"N"_s },
        { u"Nombre de travailleurs"_s, t.workers }, { u"Trimestre 1"_s, t.quarters[0] },
        { u"Trimestre 2"_s, t.quarters[1] }, { u"Trimestre 3"_s, t.quarters[2] },
        { u"Trimestre 4"_s, t.quarters[3] }, { u"Soit un total annuel de"_s, t.total } };
    for (const auto& [caption, value] : lines)
        table.addRow({ caption, value });
    return table;
}

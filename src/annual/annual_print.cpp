/*
 * Turns the year's declaration data into printed pages. The DAS and the annual recapitulation are
 * each described as ListLayout tables: column boundaries in centimetres, header texts, band titles
 * and the placement of each cell of a row. Each is printed with two PrintList calls, the second
 * given the value the first returned. The filing form is instead placed text by text on one page
 * through the Printout's centimetre-to-page conversions. The annual recap layouts start from the
 * monthly recap's and change only boundaries, offsets and the title.
 */
#include "annual_print.h"

#include "reports/recap_print.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the DAS page header and the filing form's title.
const QString kCnas = u"CAISSE NATIONALE DES ASSURANCES SOCIALES CNAS"_s;

// The employer's header of every page of the DAS.
std::vector<HeaderText> dasHeader(const Employer& employer, const QString& year)
{
    // Each entry holds a text, an x as boundary index and offset, a y in centimetres and a font.
    // Entries with the same y share a line: the exercise sits at 4.2 beside the CNAS line, and the
    // declaration type at 4.8 beside the title.
    return {
        { kCnas, { 0, 0 }, { 4.2f }, ReportFont::ListText },
        { u"DECLARATION ANNUELLE DES SALAIRES"_s, { 0, 0 }, { 4.8f }, ReportFont::ReportTitle },
        { u"Exercice : "_s + year, { 0, 13.5f }, { 4.2f }, ReportFont::ListText },
        { u"Type de déclaration : N"_s, { 0, 13.5f }, { 4.8f }, ReportFont::ListText },
        { u"N° Employeur : "_s + employer.number, { 0, 0 }, { 5.8f }, ReportFont::ListText },
        { u"Dénomination : "_s + employer.name, { 0, 8.8f }, { 5.8f }, ReportFont::ListText },
        { u"Raison sociale : "_s + employer.company, { 0, 0 }, { 6.4f }, ReportFont::ListText },
        { u"Adresse : "_s + employer.address, { 0, 0 }, { 7 }, ReportFont::ListText },
    };
}

} // namespace

ListLayout dasLayout(const Employer& employer, const QString& year)
{
    ListLayout layout;
    // N° assuré, date, name, first names, then DUR, TP, MNT_TR of two quarters, the total.
    layout.boundaries
        = { 1, 3.4f, 5.15f, 7.45f, 9.8f, 10.7f, 11.4f, 13.6f, 14.5f, 15.2f, 17.4f, 20 };
    layout.headerTexts = dasHeader(employer, year);
    layout.bandTop = { 7.9f };
    layout.bandHeight = 1.4f;
    const float first = 0.25f;
    const float second = 0.8f;
    layout.columnTitles = { { u"N° assuré"_s, { 0, 0.1f }, first },
        { u"Date nais."_s, { 1, 0.1f }, first }, { u"Nom"_s, { 2, 0.1f }, first },
        { u"Prénoms"_s, { 3, 0.1f }, first }, { u"Date d'entrée"_s, { 2, 0.1f }, second },
        { u"Date de sortie"_s, { 3, 0.1f }, second } };
    for (int q = 0; q < 4; ++q) {
        const int column = 4 + 3 * (q % 2);
        const float y = q < 2 ? first : second;
        const QString n = QString::number(q + 1);
        layout.columnTitles.push_back({ u"DUR"_s + n, { column, 0.05f }, y });
        layout.columnTitles.push_back({ u"TP"_s + n, { column + 1, 0.05f }, y });
        layout.columnTitles.push_back({ u"MNT_TR"_s + n, { column + 2, 0.3f }, y });
    }
    layout.columnTitles.push_back({ u"T O T A L"_s, { 10, 0.4f }, second });
    layout.firstRowGap = 0.3f;

    // The quarter columns of both rows of an employee.
    const std::vector<CellPrint> quarters
        = { { 4, { 5, -0.35f }, true }, { 5, { 5, 0.2f } }, { 6, { 7, -0.35f }, true },
              { 7, { 8, -0.35f }, true }, { 8, { 8, 0.2f } }, { 9, { 10, -0.35f }, true } };
    RowPrint identity;
    identity.cells
        = { { 0, { 0, 0.1f } }, { 1, { 1, 0.1f } }, { 2, { 2, 0.1f } }, { 3, { 3, 0.1f } } };
    identity.cells.insert(identity.cells.end(), quarters.begin(), quarters.end());
    // The heading row carries the identity and the first pair of quarters. The default rows add
    // data column 10, the total, ending at boundary 11, with a rule under it, so a rule closes
    // each employee.
    layout.rowsOfKind[RowKind::Heading] = identity;
    RowPrint dates = identity;
    dates.cells.push_back({ 10, { 11, -0.35f }, true });
    dates.under = RuleUnder {};
    layout.rows = dates;
    RowPrint gap;
    // The separator row draws no cells and moves the next row 0.3 up. The titles row is not drawn,
    // since the band carries the column titles.
    gap.extraAdvance = -0.3f;
    layout.rowsOfKind[RowKind::Separator] = gap;
    RowPrint titles;
    titles.drawn = false;
    layout.rowsOfKind[RowKind::Titles] = titles;

    layout.breakOnlyAfter = RowKind::Detail;
    // The last employee's line closes the table; the gap under it stays out.
    layout.endShift = -0.3f;
    return layout;
}

ListLayout dasTotalsLayout(const Employer& employer, const QString& year)
{
    ListLayout layout;
    // Seven boundaries give five 3.4-wide columns from 1 to 18 and a last one to 20. Each title
    // starts 0.15 into column c, and each value ends 0.35 before boundary c + 1.
    layout.boundaries = { 1, 4.4f, 7.8f, 11.2f, 14.6f, 18, 20 };
    layout.headerTexts = dasHeader(employer, year);
    layout.bandTop = { 7.9f };
    layout.gapAbove = 1;
    layout.ownPageWhenFull = true;
    const QStringList titles = { u"Total trimestre 1"_s, u"Total trimestre 2"_s,
        u"Total trimestre 3"_s, u"Total trimestre 4"_s, u"Total Général"_s, u"Travailleurs"_s };
    for (int c = 0; c < titles.size(); ++c) {
        layout.columnTitles.push_back({ titles[c], { c, 0.15f } });
        layout.rows.cells.push_back({ c, { c + 1, -0.35f }, true });
    }
    layout.rows.font = ReportFont::EmployeeHeading;
    layout.breakMargin.reset();
    return layout;
}

ReportTable dasTotalsTable(const DasTotals& t)
{
    ReportTable table;
    // One Total row in the order of the column titles: four quarters, the grand total, then the
    // number of workers.
    table.addRow({ t.quarters[0], t.quarters[1], t.quarters[2], t.quarters[3], t.total, t.workers },
        RowKind::Total);
    return table;
}

void PrintDas(Printout& out, const Das& das, const Employer& employer, const QString& year)
{
    // The employees' table goes first; the value it returns is handed to the totals table's
    // PrintList.
    const int end = PrintList(out, dasLayout(employer, year), das.list);
    PrintList(out, dasTotalsLayout(employer, year), dasTotalsTable(das.totals), end);
}

void PrintFilingForm(Printout& out, const FilingForm& form)
{
    // These convert centimetres to page coordinates. Labels use the list font and filled-in values
    // the heading font. A rule's thickness also goes through y.
    const auto x = [&out](float cm) { return out.PageX(cm); };
    const auto y = [&out](float cm) { return out.PageY(cm); };
    const auto label = [&](float atX, float atY, const QString& text) {
        out.text(x(atX), y(atY), text, ReportFont::ListText);
    };
    const auto value = [&](float atX, float atY, const QString& text) {
        out.text(x(atX), y(atY), text, ReportFont::EmployeeHeading);
    };
    const auto rule = [&](float atY, float from, float to, float thickness) {
        out.fillRect(x(from), y(atY), x(to) - x(from), y(thickness));
    };

    out.DrawBanner();
    out.text(x(3), y(4.6f), kCnas, ReportFont::ReportTitle);
    out.text(x(3.6f), y(5.5f), u"Bordereau de dépôt des déclarations des salaires"_s,
        ReportFont::ReportTitle);
    rule(6.5f, 1, 20, 0.03f);

    label(1.5f, 7.6f, u"AGENCE DE : "_s);
    value(4.6f, 7.6f, form.agency);
    label(1.5f, 9, u"L'employeur soussigné :"_s);
    const Employer& e = form.employer;
    const std::pair<QString, QString> employer[]
        = { { u"- N° Employeur"_s, e.number }, { u"- Dénomination"_s, e.name },
              { u"- Raison sociale"_s, e.company }, { u"- Adresse"_s, e.address } };
    // Employer lines fall at 10, 10.9, 11.8 and 12.7, with captions at 2.5, colons at 6.5 and
    // values at 7.
    float at = 10;
    for (const auto& [caption, text] : employer) {
        label(2.5f, at, caption);
        label(6.5f, at, u":"_s);
        value(7, at, text);
        at += 0.9f;
    }

    label(1.5f, 14.2f, u"Déclaration pour l'exercice : "_s);
    value(7, 14.2f, form.year);
    label(12, 14.2f, u"Type de déclaration : N"_s);
    label(1.5f, 15.3f, u"Nombre de travailleurs :"_s);
    value(7, 15.3f, form.totals.workers);
    value(1.5f, 16.8f, u"Dont les salaires versés se répartissent comme suit : "_s);

    // Quarter amounts are right-aligned at 14 cm, one per centimetre from 18.2 to 21.2, which
    // leaves at = 22.2. The thin rule then falls at 22.3, the annual total at 22.8 and the closing
    // rule at 24.4.
    const int amountRight = x(14);
    at = 18.2f;
    for (int q = 0; q < 4; ++q, at += 1) {
        label(4, at, u"Trimestre %1  : "_s.arg(q + 1));
        out.DrawAmountRight(
            form.totals.quarters[size_t(q)], amountRight, y(at), ReportFont::EmployeeHeading);
    }
    rule(at + 0.1f, 4, 15, 0.02f);
    at += 0.6f;
    label(4, at, u"Soit un total annuel de : "_s);
    out.DrawAmountRight(form.totals.total, amountRight, y(at), ReportFont::EmployeeHeading);
    rule(at + 1.6f, 1, 20, 0.06f);

    // The place-and-date line and the signature caption follow the same running position, 3 and
    // 4.5 below the total.
    label(1.5f, at + 3, u"Fait à ................................, le ........................"_s);
    label(12, at + 4.5f, u"Cachet et signature de l'employeur"_s);
}

ListLayout annualRecapLayout(const QString& year)
{
    // The monthly recapitulation's page with its own title, a table without the base column,
    // and amount columns as wide as a year's totals need (1 000 000 000.00).
    ListLayout layout = recapLayout(u"EXERCICE "_s + year);
    layout.headerTexts.front() = { u"ETAT RECAPITULATIF ANNUEL DES SALAIRES"_s, { 1, 2.5f },
        { 4.5f }, ReportFont::ReportTitle };
    layout.boundaries = { 1, 1.9f, 8, 11.1f, 14.2f, 17.3f, 20.4f };
    // Moves the second column title to 1.5 past boundary 1.
    layout.columnTitles[1].x = { 1, 1.5f };
    // The annual data has no base column, so each amount cell of the detail, separator and total
    // rows reads one data column earlier. Only its offset changes, to -0.25; its boundary stays.
    for (RowPrint* print : { &layout.rows, &layout.rowsOfKind[RowKind::Separator],
             &layout.rowsOfKind[RowKind::Total] })
        for (CellPrint& cell : print->cells)
            if (cell.amount) {
                --cell.column;
                cell.x.offset = -0.25f;
            }
    return layout;
}

ListLayout annualParametersLayout()
{
    ListLayout layout = recapParametersLayout();
    // Only the last boundary changes.
    layout.boundaries.back() = 14.5f; // the amounts of a year
    return layout;
}

void PrintAnnualRecap(Printout& out, const AnnualRecap& recap, const QString& year)
{
    const int end = PrintList(out, annualRecapLayout(year), recap.recap);
    // Chained as in PrintDas: the parameter table gets the position where the rubrics ended.
    PrintList(out, annualParametersLayout(), recap.parameters, end);
}

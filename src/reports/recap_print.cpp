#include "recap_print.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TableEdges bars { 0.03f, 0.03f };

} // namespace

ListLayout recapLayout(const QString& periodCaption)
{
    ListLayout layout;
    // x0, x1, x2, x3, x4, x6, x7
    layout.boundaries = { 1, 2, 9.5f, 12, 14.5f, 17, 19.5f };
    layout.bandTop = { 6 };
    layout.headerTexts = {
        { u"ETAT RECAPITULATIF DE PAIE"_s, { 1, 6 }, { 4.5f }, ReportFont::ReportTitle },
        { periodCaption, { 5, 0 }, { 4.5f }, ReportFont::ListText },
    };
    layout.columnTitles = { { u"Code"_s, { 0, 0.1f } }, { u"R u b r i q u e"_s, { 1, 3 } },
        { u"Gains impos."_s, { 2, 0.2f } }, { u"Gains non imp."_s, { 3, 0.1f } },
        { u"Retenues imp."_s, { 4, 0.1f } }, { u"Ret. non imp."_s, { 5, 0.1f } } };
    // The base (column 2) is shown on screen only.
    layout.rows.font = ReportFont::ListAltText;
    layout.rows.cells = { { 0, { 0, 0.1f } }, { 1, { 1, 0.2f } }, { 3, { 3, -0.4f }, true },
        { 4, { 4, -0.4f }, true }, { 5, { 5, -0.4f }, true }, { 6, { 6, -0.4f }, true } };
    // The rows without a code, the empty one and the totals, in bold.
    RowPrint bold = layout.rows;
    bold.font = ReportFont::PayslipLabel;
    layout.rowsOfKind[RowKind::Separator] = bold;
    layout.rowsOfKind[RowKind::Total] = bold;
    layout.breakMargin = std::nullopt;
    layout.edges = bars;
    layout.endShift = 0.5f;
    return layout;
}

ListLayout recapParametersLayout()
{
    ListLayout layout;
    // x0 to x4, the band two centimetres under the rubric table
    layout.boundaries = { 1, 2, 9.5f, 11, 13.5f };
    layout.gapAbove = 2;
    layout.columnTitles = { { u"N°"_s, { 0, 0.3f } }, { u"P a r a m è t r e"_s, { 1, 2.5f } },
        { u"Taux"_s, { 2, 0.2f } }, { u"Montant"_s, { 3, 0.5f } } };
    layout.titleFont = ReportFont::PayslipLabel;
    layout.titleGap = 0.35f;
    layout.rows.font = ReportFont::ListAltText;
    // The rate as shown, from its left.
    layout.rows.cells
        = { { 0, { 0, 0.4f } }, { 1, { 1, 0.2f } }, { 2, { 2, 0.4f } }, { 3, { 4, -0.4f }, true } };
    layout.breakMargin = std::nullopt;
    layout.edges = bars;
    layout.endShift = 0.5f;
    return layout;
}

void PrintRecap(Printout& out, const ReportTable& rubrics, const ReportTable& parameters,
    const QString& periodCaption)
{
    const int end = PrintList(out, recapLayout(periodCaption), rubrics);
    PrintList(out, recapParametersLayout(), parameters, end);
}

#pragma once

#include <QString>
#include <array>
#include <optional>

class Store;

// The one row of Ftrim: the DAS totals as the window shows them and the filing form prints
// them (quarters and year grouped by thousands, the number of employees declared).
struct DasTotals {
    std::array<QString, 4> quarters;
    QString total;
    QString workers;
};

// The row of the last DAS build; none before the first one (or when the read failed, reported).
std::optional<DasTotals> readDasTotals(Store& ftrim);
// Overwrites the row, or writes it when there is none yet.
bool writeDasTotals(Store& ftrim, const DasTotals& totals);

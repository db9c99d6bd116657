#pragma once

#include <QString>
#include <optional>

class Store;

// One row of Fref: a payroll period that has been opened.
struct PeriodRow {
    QString month; // mois, 1-12 (or "01")
    QString year; // annee
    QString days; // jo
    QString hours; // hn
};

// The latest period: the largest year, then its largest month; none when Fref is empty.
std::optional<PeriodRow> latestPeriod(Store& fref);
bool hasAnyPeriod(Store& fref);
bool hasPeriodInYear(Store& fref, const QString& year);
// Records the period's days and hours, adding its row when it is new.
bool writePeriod(Store& fref, int month, const QString& year, int days, int hours, qint64 date);
// The January row of a year made from the previous one, its month written "01".
bool insertNewYearPeriod(Store& fref, const QString& year, int days, int hours, qint64 date);

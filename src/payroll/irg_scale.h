#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class Store;

// Firg, the income-tax scale of the month: whole dinars, looked up by exact key.
struct ScaleEntry {
    qint64 key = 0; // Imp
    qint64 tax = 0; // Irg
};

// The entry with the largest key into *top (none when the scale is empty); false when the read
// failed (already reported).
bool readScaleTop(Store& irg, std::optional<ScaleEntry>* top);
// The tax of a key as stored into *tax (none when the key is missing); false when the read
// failed.
bool readScaleTax(Store& irg, qint64 key, std::optional<QString>* tax);

#pragma once

#include <QString>
#include <QStringList>

class Store;

// The bank names of Fbank in order, the empty name of cash-paid employees left out.
QStringList bankNames(Store& fbank);
// Adds the name once; the empty name too, as employees paid in cash leave it.
bool addBankIfMissing(Store& fbank, const QString& bank);

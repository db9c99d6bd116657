#pragma once

#include "report_table.h"

#include <QColor>

// The one conversion of the core's colours for painting code (windows and prints).
inline QColor toQColor(Rgb value)
{
    return QColor(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

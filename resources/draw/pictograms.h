#pragma once

#include <QPainter>
#include <QRectF>

// One pictogram per module window, in the order of the main window's picture buttons.
enum class Pictogram { Tables, Payroll, Reports, Annual, Settings };

// Draws the pictogram scaled into the square `box` (drawn on a 32-unit grid).
void drawPictogram(QPainter& painter, Pictogram which, const QRectF& box);

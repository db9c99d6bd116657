#pragma once

#include "pictograms.h"

#include <QImage>
#include <QString>

// Each picture at the size the program lays it out at.
QImage periodBanner(); // 519 x 203, top of the period dialog
QImage periodSide(); // 168 x 171, left of the period fields
QImage mainBanner(); // 1060 x 388, main window, above the picture buttons
QImage setupBanner(); // 607 x 163, top of the setup program's window
QImage moduleButton(Pictogram which, const QString& title, const QString& subtitle); // 162 x 75
QImage applicationIcon(); // 64 x 64, transparent corners
QImage letterhead(); // 947 x 162, top of every printed list

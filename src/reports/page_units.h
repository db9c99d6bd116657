#pragma once

#include <cmath>

// Printer pixels from layout centimetres of an A4 portrait sheet. Both conversions scale by
// the printable width W, so a vertical centimetre is W / 29.7 whatever the sheet's height.
// Rounding is to the nearest pixel, halves to even.
struct PageUnits {
    int width = 0; // W, as the printer reports it for the job

    int PageX(float x) const { return toDevice(x, 21.0f); }
    int PageY(float y) const { return toDevice(y, 29.7f); }

private:
    int toDevice(float value, float span) const
    {
        return int(std::nearbyint(value * float(width) / span));
    }
};

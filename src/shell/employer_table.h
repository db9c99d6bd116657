#pragma once

#include <optional>

class Store;
struct Employer;

// The one row of Femp; none when the table has no row (or the read failed, reported).
std::optional<Employer> readEmployer(Store& femp);
// Writes the four employer fields into the row (the colour stays). False when the write failed
// (reported) or found no row to change.
bool writeEmployer(Store& femp, const Employer& employer);

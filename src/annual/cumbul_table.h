#pragma once

#include "payroll/payslip_lines.h"

#include <map>

class Store;

// Fcumbul: every payslip line of the year, without the employee. Only summed by rubric.
bool clearCumbul(Store& fcumbul);
// Adds a month's line: its code, base, the four amounts, complement and incss.
bool appendCumbulLine(Store& fcumbul, const PayslipLine& line);
// The sums of each rubric over the year, exact integers, in one grouped read.
std::map<int, RubricSums> cumbulSumsByRubric(Store& fcumbul);

#pragma once

class Session;
class Store;

// Opens the payslip lines (bul.db) of a month of the payroll year on a store of the caller's,
// never on the session's: the current month's store stays as it is while a year is read. False
// when the month has no such file (it was never opened); nothing is said then.
bool openMonthLines(Session& session, int month, Store& store);

#include "startup.h"

#include "period_dialog.h"

bool openPayrollPeriod(Session& session)
{
    if (!openReferenceStore(session))
        return false;
    {
        // "Valider" records the period and makes its folders before the dialog closes.
        PeriodDialog dialog(session);
        if (dialog.exec() != QDialog::Accepted || !dialog.period())
            return false;
    }
    if (!session.OpenDataStores())
        return false;
    session.loadEmployer();
    return true;
}

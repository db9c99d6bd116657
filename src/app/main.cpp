/*
 * Starts the application. It sets up Qt with its name, icon, font substitutes and French
 * translations, and builds the session on the working directory. It then opens the payroll period
 * and shows the main window with its module openers registered. A refused period ends the program
 * with status 1 before any window appears.
 */
#include "annual/annual_window.h"
#include "payroll/payroll_window.h"
#include "reports/report_fonts.h"
#include "reports/reports_window.h"
#include "settings/parameters_window.h"
#include "shell/main_window.h"
#include "shell/qt_dialogs.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "tables/tables_window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    substituteMissingFaces();
    installQtFrench(app);

    QtDialogs dialogs;
    // The application folder is the working directory: every path is relative to it.
    Session session(QDir::currentPath(), dialogs);
    if (!openPayrollPeriod(session))
        return 1;

    ModuleRegistry modules;
    modules.set(Module::Tables, OpenTablesWindow);
    modules.set(Module::Payroll, OpenPayrollWindow);
    modules.set(Module::Reports, OpenReportsWindow);
    modules.set(Module::Annual, ShowAnnualWindow);
    modules.set(Module::Parameters, ShowParametersWindow);
    MainWindow window(session, modules);
    window.show();
    // The program's exit status is the event loop's return value.
    return app.exec();
}

#include "installation.h"
#include "setup_dialogs.h"
#include "setup_window.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>

// QuorixSetup: run from the folder that holds DataFile; copies it into the chosen folder.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorixSetup"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/setup/icon.png")));

    QtSetupDialogs dialogs;
    const FileOperations files;
    Installer installer(SetupPlaces::current(), dialogs, files, waitPainting,
        std::mt19937::result_type(QDateTime::currentMSecsSinceEpoch()));
    SetupWindow window(installer, dialogs);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}

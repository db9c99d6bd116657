#pragma once

#include "dialogs.h"

class QCoreApplication;

// The dialog seam shown on screen: message boxes over the active window, the system print
// dialog, the desktop's file choosers.
class QtDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    std::optional<int> chooseRow(const QString& title, const ReportTable& list) override;
    PrintTarget choosePrintTarget(const QString& jobName) override;
    QString chooseFolder(const QString& title) override;
    QString chooseSaveFile(
        const QString& title, const QString& proposedName, const QString& filter) override;
};

// Loads Qt's own texts in French (the "Oui"/"Non" of questions, the print and file dialogs).
// False when the translations are not installed: Qt's English texts then stay.
bool installQtFrench(QCoreApplication& app);

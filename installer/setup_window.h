#pragma once

#include "installation.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class SetupDialogs;

// The setup program's one window: banner, destination field, the two buttons, and the frame
// with the progress bar and message line. It ends after a completed installation.
class SetupWindow : public QWidget, public InstallView {
    Q_OBJECT
public:
    SetupWindow(Installer& installer, SetupDialogs& dialogs, QWidget* parent = nullptr);

    void setWorking(bool working) override;
    void showStatus(const QString& text) override;
    void showProgress(int value) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseFolder();
    void install();

    Installer& m_installer;
    SetupDialogs& m_dialogs;
    QLineEdit* m_destination;
    QPushButton* m_choose;
    QPushButton* m_install;
    QProgressBar* m_progress;
    QLabel* m_message;
    bool m_working = false;
};

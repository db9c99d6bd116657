#include "qt_dialogs.h"

#include "list_choice_dialog.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

void QtDialogs::message(const QString& title, const QString& text)
{
    QMessageBox box(
        QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleName(title);
    box.exec();
}

bool QtDialogs::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
        QApplication::activeWindow());
    box.setAccessibleName(title);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<int> QtDialogs::chooseRow(const QString& title, const ReportTable& list)
{
    ListChoiceDialog dialog(title, list, QApplication::activeWindow());
    dialog.exec();
    return dialog.choice();
}

bool installQtFrench(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

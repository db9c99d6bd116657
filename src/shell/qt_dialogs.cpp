/*
 * Implements the Dialogs seam with modal Qt dialogs parented to the active window. Each call runs
 * its own event loop and returns only the choice made. installQtFrench loads Qt's own French texts
 * into the application.
 */
#include "qt_dialogs.h"

#include "list_choice_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

void QtDialogs::message(const QString& title, const QString& text)
{
    // With no active window, QApplication::activeWindow() returns null and the box opens as a
    // top-level window.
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
    // No is the default, so Enter alone never confirms a question.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<int> QtDialogs::chooseRow(const QString& title, const ReportTable& list)
{
    ListChoiceDialog dialog(title, list, QApplication::activeWindow());
    dialog.exec();
    return dialog.choice();
}

PrintTarget QtDialogs::choosePrintTarget(const QString& jobName)
{
    // The shared pointer lets the printer outlive this call, because it is handed back in the
    // returned PrintTarget. A4 portrait is set before the dialog opens, and the operator may
    // change it there.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // "Print to file" writes a PDF through the same printer; the dialog sets its file name.
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setAccessibleName(dialog.windowTitle());
    if (dialog.exec() != QDialog::Accepted)
        return PrintTarget::cancelled();
    return { PrintTarget::Device, QString(), printer };
}

QString QtDialogs::chooseFolder(const QString& title)
{
    // QFileDialog returns an empty string when the operator cancels; chooseSaveFile below does the
    // same.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title);
}

QString QtDialogs::chooseSaveFile(
    const QString& title, const QString& proposedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, proposedName, filter);
}

bool installQtFrench(QCoreApplication& app)
{
    // Parenting the translator to the application keeps it alive for as long as the application
    // runs; a failed load deletes it at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

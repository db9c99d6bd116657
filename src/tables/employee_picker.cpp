/*
 * A dialog that lists every employee by name in a ReportView. Choosing a row records its
 * matricule, name and first names and closes the dialog. PickEmployee runs the dialog modally and
 * returns that choice.
 */
#include "employee_picker.h"

#include "personnel.h"
#include "shell/report_view.h"
#include "shell/session.h"
#include "shell/ui_fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EmployeePickerDialog::EmployeePickerDialog(Session& session, QWidget* parent) : QDialog(parent)
{
    LoadUiFonts();
    const QString title = u"Sélectionnez un salarié sur la liste"_s;
    setWindowTitle(title);
    setAccessibleName(title);
    resize(920, 500);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Subtracting half of the 920x500 size puts the dialog's centre on the centre of the primary
    // screen.
    move(screen.center() - QPoint(460, 250));

    m_list = new ReportView(title, this);
    m_list->setTable(employeePickerList(session));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    connect(m_list, &ReportView::rowChosen, this, [this](int row) {
        m_choice
            = PickedEmployee { m_list->text(row, 0), m_list->text(row, 1), m_list->text(row, 2) };
        accept();
    });
}

std::optional<PickedEmployee> PickEmployee(Session& session, QWidget* parent)
{
    EmployeePickerDialog dialog(session, parent);
    dialog.exec();
    return dialog.choice();
}

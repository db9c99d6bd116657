#pragma once

#include "report_table.h"

#include <QWidget>

class QPushButton;
class ReportView;
class Session;

// A tab that shows one document as a list: its title, the period caption when asked for, the
// list (with a side panel when given) and the buttons under it, "Imprimer" on the left and
// "Afficher" on the right.
class ListTab : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;
        QString listName; // the list's accessible name
        Rgb background = rgb(255, 255, 255);
        const Session* period = nullptr; // shows "PAYE DU MOIS DE: …" under the title
        QWidget* side = nullptr; // beside the list, at its top
    };
    explicit ListTab(const Options& options, QWidget* parent = nullptr);

    ReportView* list() const { return m_list; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* showButton() const { return m_show; }

private:
    ReportView* m_list;
    QPushButton* m_print;
    QPushButton* m_show;
};

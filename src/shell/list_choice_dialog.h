#pragma once

#include "report_table.h"

#include <QDialog>
#include <optional>

class ReportView;

// A 920 x 500 list, centred, whose clicked row is the choice; closing it chooses nothing.
class ListChoiceDialog : public QDialog {
    Q_OBJECT
public:
    ListChoiceDialog(const QString& title, const ReportTable& list, QWidget* parent = nullptr);
    ReportView* list() const { return m_list; }
    std::optional<int> choice() const { return m_choice; }

private:
    ReportView* m_list;
    std::optional<int> m_choice;
};

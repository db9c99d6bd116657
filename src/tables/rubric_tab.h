#pragma once

#include "rubrics.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ReportView;
class Session;

// The rubric maintenance tab: the form, the texts on code ranges and reserved codes, and
// the rubric list whose rows load the form.
class RubricTab : public QWidget {
    Q_OBJECT
public:
    explicit RubricTab(Session& session, QWidget* parent = nullptr);

    RubricEntry entry() const;
    void setEntry(const RubricEntry& entry);

    void FillRubricList();
    // Fills the form with the rubric of the code; an unknown code changes nothing.
    void LoadRubricForm(const QString& code);
    // "Valider": checks and writes the form, then refills the list whatever the outcome.
    void SaveRubric();
    // "Supprimer": deletes the rubric of the code shown once confirmed, then refills the list
    // and empties the form.
    void DeleteRubric();

    ReportView* list() const { return m_list; }
    QComboBox* formulaBox() const { return m_formula; }
    QPushButton* validateButton() const { return m_validate; }

private:
    Session& m_session;
    QLineEdit* m_code;
    QLineEdit* m_label;
    QRadioButton* m_taxable;
    QRadioButton* m_notTaxable;
    QRadioButton* m_gain;
    QRadioButton* m_deduction;
    QCheckBox* m_baseSS;
    QCheckBox* m_baseIrg;
    QLineEdit* m_fixedAmount;
    QLineEdit* m_fixedRate;
    QComboBox* m_formula;
    QPushButton* m_validate;
    ReportView* m_list;
};

// The list tab's rubric list and the form's use the same colours and columns, apart from
// the width of the designation.
void FillRubricList(ReportView* view, Session& session, RubricListKind kind);

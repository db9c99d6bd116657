#pragma once

#include "personnel.h"

#include <QGroupBox>
#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ReportView;
class Session;

// The group "Option de tri" of the personnel lists: by matricule or by name.
class SortOptions : public QGroupBox {
    Q_OBJECT
public:
    explicit SortOptions(QWidget* parent = nullptr);
    EmployeeOrder order() const;
    void setOrder(EmployeeOrder order);
    QRadioButton* byMatricule() const { return m_byMatricule; }
    QRadioButton* byName() const { return m_byName; }

signals:
    // The operator clicked one of the two options.
    void chosen();

private:
    QRadioButton* m_byMatricule;
    QRadioButton* m_byName;
};

// The personnel maintenance tab: the form in rows of three, its buttons, and beside it the
// employee list whose rows load the form.
class PersonnelTab : public QWidget {
    Q_OBJECT
public:
    explicit PersonnelTab(Session& session, QWidget* parent = nullptr);

    EmployeeEntry entry() const;
    void setEntry(const EmployeeEntry& entry);

    // Fills the combos and the employee list when the window opens.
    void InitPersonnelTab();
    void FillEmployeePicker();
    // Loads the employee of the "Matricule:" field; an unknown one changes nothing.
    void LoadEmployee();
    void SaveEmployee();
    void DeleteEmployee();
    // Empties the fields of an employee; status, sex, bank and payment mode stay.
    void ClearEmployeeForm();
    // "Nouveau": the form as it opens, every field empty, focus in "Matricule:".
    void NewEmployee();

    ReportView* list() const { return m_list; }
    SortOptions* sortOptions() const { return m_sort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillUsedValues();

    Session& m_session;
    QLineEdit* m_mat;
    QLineEdit* m_nom;
    QLineEdit* m_prenom;
    QLineEdit* m_dateNais;
    QLineEdit* m_adresse;
    QComboBox* m_wilaya;
    QLineEdit* m_dateEnt;
    QComboBox* m_fonc;
    QComboBox* m_af;
    QComboBox* m_statut;
    QLineEdit* m_clas;
    QLineEdit* m_ech;
    QComboBox* m_sexe;
    QComboBox* m_sf;
    QLineEdit* m_enf;
    QLineEdit* m_dateSor;
    QLineEdit* m_motifSor;
    QLineEdit* m_numss;
    QComboBox* m_bank;
    QLineEdit* m_numCpte;
    QLineEdit* m_salary;
    QCheckBox* m_cash;
    ReportView* m_list;
    SortOptions* m_sort;
    // Where Enter moves the focus from each field of the chain.
    QHash<QObject*, QWidget*> m_enterChain;
};

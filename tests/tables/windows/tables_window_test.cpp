/*
 * Drives the TablesWindow dialog as a user would: it finds line edits, combos, radio buttons and
 * buttons by their caption, types or clicks, and then checks the Fpers and Frub stores, the
 * ReportView lists and the dialogs recorded in folder.dialogs. The fixture adds two employees
 * before building the window, so the lists open already filled. Answers to questions, choices and
 * print targets are prepared on folder.dialogs before the click that raises them. Modal openings
 * use whenOpen, which queues a check that runs once the modal event loop is spinning.
 */
#include "support/ui_support.h"
#include "tables/tables_fixture.h"

#include "shell/list_choice_dialog.h"
#include "shell/main_window.h"
#include "shell/report_view.h"
#include "shell/ui_fonts.h"
#include "tables/personnel_tab.h"
#include "tables/rubric_tab.h"
#include "tables/tables_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The list's background comes from the palette's Base role; the colour checks compare this value.
QColor listColour(ReportView* view)
{
    return view->palette().color(QPalette::Base);
}

// Runs `inspect` on the modal window once its event loop has started.
template <typename W> void whenOpen(std::function<void(W*)> inspect)
{
    // A zero-delay single shot runs only once an event loop processes it. The modal exec started
    // after this call provides that loop, so activeModalWidget is the window by then. inspect is
    // captured by copy because whenOpen returns long before the timer fires. The ASSERT returns
    // from the lambda only.
    QTimer::singleShot(0, [inspect] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        inspect(window);
    });
}

class TablesWindowTest : public TablesTest {
protected:
    void SetUp() override
    {
        TablesTest::SetUp();
        // The employees are added out of matricule order: by name BENALI (0002) comes before
        // ZERROUKI (0001). This lets the sort checks tell name order from matricule order.
        folder.addEmployee(u"0002"_s, u"BENALI"_s, u"KARIM"_s, u"3000000"_s);
        folder.addEmployee(u"0001"_s, u"ZERROUKI"_s, u"SOFIANE"_s, u"2600000"_s);
        // Built after the data so its lists show both employees at opening.
        window = std::make_unique<TablesWindow>(session());
    }
    template <typename W> W* control(const QString& caption)
    {
        // The search covers the whole window. EXPECT_NE records which caption was not found, and
        // the pointer is returned either way.
        W* w = findNamed<W>(window.get(), caption);
        EXPECT_NE(w, nullptr) << caption.toStdString();
        return w;
    }
    QLineEdit* field(const QString& caption) { return control<QLineEdit>(caption); }
    QComboBox* combo(const QString& caption) { return control<QComboBox>(caption); }
    // The button of that caption on one tab.
    QPushButton* button(int tab, const QString& caption)
    {
        // The search is limited to one tab page, because captions such as "Afficher", "Valider"
        // and "Supprimer" appear on more than one tab.
        return findNamed<QPushButton>(window->tabs()->widget(tab), caption);
    }
    static QStringList firstColumn(ReportView* view)
    {
        // Collects column 0 of every row, which holds the codes or matricules these tests look
        // rows up by.
        QStringList values;
        for (int r = 0; r < view->rowCount(); ++r)
            values << view->text(r, 0);
        return values;
    }

    std::unique_ptr<TablesWindow> window;
};

TEST_F(TablesWindowTest, HasItsTabsTitlesFontsAndColours)
{
    EXPECT_EQ(window->windowTitle(), u"Tables des rubriques et du personnel..."_s);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(198, 243, 238));
    QStringList captions;
    for (int i = 0; i < window->tabs()->count(); ++i)
        captions << window->tabs()->tabText(i);
    EXPECT_EQ(captions,
        (QStringList { u" MISE A JOUR DES RUBRIQUES"_s, u" LISTE DES RUBRIQUES"_s,
            u" MISE A JOUR DU PERSONNEL"_s, u" LISTE DU PERSONNEL"_s, u" Fermer"_s }));
    // The tab bar uses uiFont(1), while each page title below uses uiFont(2).
    EXPECT_EQ(window->tabs()->tabBar()->font(), uiFont(1));

    const QString titles[] = { u"MISE A JOUR DES PARAMETRES RUBRIQUES"_s, u"LISTE DES RUBRIQUES"_s,
        u"MISE A JOUR DU PERSONNEL"_s, u"LISTE DU PERSONNEL"_s };
    // Only the four pages have a title; the fifth tab, " Fermer", closes the window.
    for (int tab = 0; tab < 4; ++tab) {
        QLabel* title = findNamed<QLabel>(window->tabs()->widget(tab), titles[tab]);
        ASSERT_NE(title, nullptr) << tab;
        EXPECT_EQ(title->text(), titles[tab]);
        EXPECT_EQ(title->font(), uiFont(2));
    }

    EXPECT_EQ(listColour(window->rubricTab()->list()), QColor(240, 237, 200));
    EXPECT_EQ(listColour(window->rubricListView()), QColor(199, 242, 197));
    EXPECT_EQ(listColour(window->personnelTab()->list()), QColor(218, 220, 246));
    EXPECT_EQ(listColour(window->personnelListView()), QColor(239, 225, 199));

    // At opening: the form's rubric list and the employee list are filled, the list tabs
    // wait for "Afficher"; the form's fields are empty and no option is chosen.
    EXPECT_GT(window->rubricTab()->list()->rowCount(), 20);
    // The list tabs start with no rows but already carry their 9 and 7 columns.
    EXPECT_EQ(window->rubricListView()->rowCount(), 0);
    EXPECT_EQ(window->rubricListView()->table().columns.size(), 9u);
    EXPECT_EQ(window->personnelListView()->rowCount(), 0);
    EXPECT_EQ(window->personnelListView()->table().columns.size(), 7u);
    // The form's list is sorted by name at opening (0002 before 0001), while the list tab defaults
    // to matricule order.
    EXPECT_EQ(firstColumn(window->personnelTab()->list()), (QStringList { u"0002"_s, u"0001"_s }));
    EXPECT_TRUE(window->personnelTab()->sortOptions()->byName()->isChecked());
    EXPECT_TRUE(window->personnelListSort()->byMatricule()->isChecked());
    EXPECT_TRUE(field(u"Code rubrique:"_s)->text().isEmpty());
    EXPECT_TRUE(combo(u"Formule de calcul du montant"_s)->currentText().isEmpty());
    // Twelve formula labels are offered, with none selected.
    EXPECT_EQ(combo(u"Formule de calcul du montant"_s)->count(), 12);
    for (QRadioButton* option : window->rubricTab()->findChildren<QRadioButton*>())
        EXPECT_FALSE(option->isChecked()) << option->text().toStdString();
    // Cash payment is the default; the personnel save test shows that unchecking it stores "V".
    EXPECT_TRUE(control<QCheckBox>(u"Salaire versé en espèce"_s)->isChecked());
    EXPECT_EQ(combo(u"Wilaya:"_s)->count(), 48);
    EXPECT_TRUE(combo(u"Wilaya:"_s)->currentText().isEmpty());
    EXPECT_EQ(combo(u"Sit. familiale:"_s)->itemText(2), u"Divorcé (e)"_s);
}

// "Imprimer" prints each list as the screen shows it, through the print dialog.
TEST_F(TablesWindowTest, TheListTabsPrintTheirList)
{
    const struct {
        int tab;
        const char16_t* pdf;
        const char16_t* title;
        const char16_t* row;
    } cases[] = {
        { 1, u"rubriques.pdf", u"LISTEDESRUBRIQUES", u"SALAIREDEBASE" },
        { 3, u"personnel.pdf", u"LISTEDUPERSONNEL", u"ZERROUKISOFIANE" },
    };
    for (const auto& c : cases) {
        // The list tabs start empty, so "Afficher" fills the list before printing. printToPdfNext
        // sends the next print dialog's output to that file.
        button(c.tab, u"Afficher"_s)->click();
        const QString pdf = folder.path(QString::fromUtf16(c.pdf));
        folder.dialogs.printToPdfNext(pdf);
        button(c.tab, u"Imprimer"_s)->click();
        // The last print request carries the name "Print-Doc".
        EXPECT_EQ(folder.dialogs.printRequests().back(), u"Print-Doc"_s);
        EXPECT_EQ(pdfPages(pdf), 1) << c.tab;
        const QString text = pdfText(pdf);
        // When pdfText returns nothing, only the page count is checked for this case.
        if (text.isEmpty())
            continue; // pdftotext is a developer tool
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.title))) << c.tab;
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.row))) << text.toStdString();
    }
}

TEST_F(TablesWindowTest, OpensOnTheRequestedTabFromTheMainWindow)
{
    ModuleRegistry modules;
    // Registering OpenTablesWindow lets dispatchModule open the window on the tab index it is
    // given.
    modules.set(Module::Tables, OpenTablesWindow);
    for (int tab = 0; tab < 4; ++tab) {
        int shown = -1;
        int personnelRows = -1;
        // Queued before dispatchModule, which blocks in the modal loop. The check records the tab
        // shown and then selects " Fermer", which closes the window so dispatchModule returns.
        whenOpen<TablesWindow>([&](TablesWindow* opened) {
            shown = opened->tabs()->currentIndex();
            personnelRows = opened->personnelListView()->rowCount();
            opened->tabs()->setCurrentIndex(4); // " Fermer"
        });
        dispatchModule(session(), modules, Module::Tables, tab, nullptr);
        EXPECT_EQ(shown, tab);
        // Even when opened on the personnel list tab, that list stays empty until "Afficher" is
        // pressed.
        EXPECT_EQ(personnelRows, 0);
    }
}

TEST_F(TablesWindowTest, FermerClosesEvenWithUnsavedInput)
{
    window->show();
    field(u"Matricule:"_s)->setText(u"0003"_s);
    field(u"Code rubrique:"_s)->setText(u"150"_s);
    // Selecting tab 4 closes the window with Rejected and asks nothing about the unsaved text.
    window->tabs()->setCurrentIndex(4);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(TablesWindowTest, RubricRowsLoadTheFormAndValiderRefreshesTheList)
{
    RubricTab* tab = window->rubricTab();
    ReportView* list = tab->list();
    const int row300 = int(firstColumn(list).indexOf(u"300"_s));
    ASSERT_GE(row300, 0);
    // Choosing row 300 loads the form: formula 10 is shown by its label, the rate as "9.00", and
    // the deduction and non-taxable options are checked.
    list->chooseRow(row300);
    EXPECT_EQ(field(u"Désignation de la rubrique:"_s)->text(), u"RETENUE SECURITE SOCIALE"_s);
    EXPECT_EQ(
        combo(u"Formule de calcul du montant"_s)->currentText(), u"10 - Base SS X Taux (%)"_s);
    EXPECT_EQ(field(u"Taux fixé par défaut:"_s)->text(), u"9.00"_s);
    EXPECT_TRUE(control<QRadioButton>(u"MONTANT A RETENIR  (RETENUES)"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"MONTANT NON IMPOSABLE"_s)->isChecked());

    // The empty row under a section loads nothing.
    list->chooseRow(int(firstColumn(list).indexOf(u"199"_s)) + 1);
    EXPECT_EQ(field(u"Code rubrique:"_s)->text(), u"300"_s);

    // Code 300 is refused, the list is refilled all the same, the form keeps its contents.
    const int rows = list->rowCount();
    // Rubric 205 is removed behind the window's back, so a row count one lower after the refused
    // Valider proves that the list is read again even when the save is refused.
    TestFolder::exec(session().frub, u"DELETE FROM Frub WHERE CodeRub=205"_s);
    button(0, u"Valider"_s)->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Ce code rubrique est réservé !"_s);
    EXPECT_EQ(list->rowCount(), rows - 1);
    EXPECT_EQ(field(u"Code rubrique:"_s)->text(), u"300"_s);

    // The form still holds formula 10 from rubric 300, so the new rubric 160 is saved with it, as
    // the check of column 8 shows.
    field(u"Code rubrique:"_s)->setText(u"160"_s);
    field(u"Désignation de la rubrique:"_s)->setText(u"PRIME \"D'ETE\"; BIS"_s);
    control<QRadioButton>(u"MONTANT A AJOUTER  (GAINS)"_s)->setChecked(true);
    control<QRadioButton>(u"MONTANT IMPOSABLE"_s)->setChecked(true);
    field(u"Montant fixé par défaut:"_s)->setText(u"1500,5"_s);
    folder.dialogs.clear();
    button(0, u"Valider"_s)->click();
    EXPECT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();
    const int row160 = int(firstColumn(list).indexOf(u"160"_s));
    ASSERT_GE(row160, 0);
    EXPECT_EQ(list->text(row160, 1), u"PRIME \"D'ETE\"; BIS"_s);
    EXPECT_EQ(list->text(row160, 3), u"A"_s);
    // "1500,5" is stored in hundredths and shown in the list with two decimals.
    EXPECT_EQ(list->text(row160, 6), u"1500.50"_s);
    EXPECT_EQ(list->text(row160, 8), u"10"_s); // the formula left from the loaded rubric

    button(1, u"Afficher"_s)->click();
    // After "Afficher", the list tab holds as many rows as the form's list.
    EXPECT_EQ(window->rubricListView()->rowCount(), list->rowCount());
}

TEST_F(TablesWindowTest, PersonnelFormSavesClearsAndOffersWhatItSaved)
{
    const std::pair<QString, QString> typed[] = {
        { u"Matricule:"_s, u"0003"_s },
        { u"Nom:"_s, u"O'HARA \"JR\"; X"_s },
        { u"Prénoms:"_s, u"ANNE"_s },
        { u"Date de naissance:"_s, u"01/02/1990"_s },
        { u"Nbre d'enfants:"_s, u"2"_s },
        { u"N° de compte:"_s, u"0040051"_s },
        { u"Salaire de base:"_s, u"45 000,50"_s },
        { u"Echelon:"_s, u"4"_s },
    };
    for (const auto& [caption, text] : typed)
        field(caption)->setText(text);
    // These combos are editable, so setEditText stands in for typing a value that may not be in
    // their list.
    combo(u"Statut:"_s)->setEditText(u"Temporaire"_s);
    combo(u"Sexe:"_s)->setEditText(u"Féminin"_s);
    combo(u"Sit. familiale:"_s)->setEditText(u"Marié (e)"_s);
    combo(u"Fonction:"_s)->setEditText(u"COMPTABLE"_s);
    combo(u"Banque:"_s)->setEditText(u"BANQUE \"EL BARAKA\""_s);
    control<QCheckBox>(u"Salaire versé en espèce"_s)->setChecked(false);
    button(2, u"Valider la saisie"_s)->click();
    // ASSERT stops here, because every check below assumes the save succeeded.
    ASSERT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();

    const Rows stored = rows(session().pers, u"SELECT * FROM Fpers WHERE Mat='0003'"_s);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][1], u"O'HARA \"JR\"; X"_s);
    // Columns 13 to 15 hold status T, family situation M and the child count.
    EXPECT_EQ(stored[0].mid(13, 3), (QStringList { u"T"_s, u"M"_s, u"2"_s }));
    // From column 19 on: the bank, the salary in hundredths ("45 000,50" becomes 4500050), and "V"
    // because the cash box is unchecked.
    EXPECT_EQ(stored[0].mid(19), (QStringList { u"BANQUE \"EL BARAKA\""_s, u"4500050"_s, u"V"_s }));

    // Cleared, except status, sex, bank and the payment mode.
    for (const QString& caption : { u"Matricule:"_s, u"Nom:"_s, u"Prénoms:"_s,
             u"Salaire de base:"_s, u"Echelon:"_s, u"Nbre d'enfants:"_s, u"N° de compte:"_s })
        EXPECT_TRUE(field(caption)->text().isEmpty()) << caption.toStdString();
    EXPECT_TRUE(combo(u"Sit. familiale:"_s)->currentText().isEmpty());
    EXPECT_TRUE(combo(u"Fonction:"_s)->currentText().isEmpty());
    EXPECT_EQ(combo(u"Statut:"_s)->currentText(), u"Temporaire"_s);
    EXPECT_EQ(combo(u"Sexe:"_s)->currentText(), u"Féminin"_s);
    EXPECT_EQ(combo(u"Banque:"_s)->currentText(), u"BANQUE \"EL BARAKA\""_s);
    EXPECT_FALSE(control<QCheckBox>(u"Salaire versé en espèce"_s)->isChecked());
    // The bank and the function are now offered; the list shows the new employee.
    EXPECT_GE(combo(u"Banque:"_s)->findText(u"BANQUE \"EL BARAKA\""_s), 0);
    EXPECT_GE(combo(u"Fonction:"_s)->findText(u"COMPTABLE"_s), 0);
    ReportView* list = window->personnelTab()->list();
    // Sorted by name, O'HARA falls between BENALI and ZERROUKI, so 0003 is second.
    EXPECT_EQ(firstColumn(list), (QStringList { u"0002"_s, u"0003"_s, u"0001"_s }));

    // A click on the row loads him back.
    list->chooseRow(1);
    // Row 1 is 0003 in name order. The salary kept in hundredths comes back as "45000.50".
    EXPECT_EQ(field(u"Matricule:"_s)->text(), u"0003"_s);
    EXPECT_EQ(field(u"Nom:"_s)->text(), u"O'HARA \"JR\"; X"_s);
    EXPECT_EQ(combo(u"Sit. familiale:"_s)->currentText(), u"Marié (e)"_s);
    EXPECT_EQ(field(u"Salaire de base:"_s)->text(), u"45000.50"_s);

    // A refused save keeps the form as typed.
    field(u"Prénoms:"_s)->clear();
    // The emptied first name is refused and the form keeps what was typed.
    button(2, u"Valider la saisie"_s)->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Prénom incorrect !"_s);
    EXPECT_EQ(field(u"Matricule:"_s)->text(), u"0003"_s);

    // Answers yes to the confirmation that the next "Supprimer" raises.
    folder.dialogs.answerNext(true);
    button(2, u"Supprimer"_s)->click();
    EXPECT_EQ(firstColumn(list), (QStringList { u"0002"_s, u"0001"_s }));
    EXPECT_TRUE(field(u"Matricule:"_s)->text().isEmpty());

    // The form was emptied by the deletion, so a second "Supprimer" finds no matricule.
    button(2, u"Supprimer"_s)->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Matricule introuvable ! "_s);
}

TEST_F(TablesWindowTest, SortOptionsReorderTheLists)
{
    // Clicking an option on the form tab re-sorts its list at once.
    window->personnelTab()->sortOptions()->byMatricule()->click();
    EXPECT_EQ(firstColumn(window->personnelTab()->list()), (QStringList { u"0001"_s, u"0002"_s }));
    window->personnelTab()->sortOptions()->byName()->click();
    EXPECT_EQ(firstColumn(window->personnelTab()->list()), (QStringList { u"0002"_s, u"0001"_s }));

    // The list tab reads its options when "Afficher" is pressed only.
    window->personnelListSort()->byName()->click();
    // Clicking the list tab's option alone leaves that list empty.
    EXPECT_EQ(window->personnelListView()->rowCount(), 0);
    button(3, u"Afficher"_s)->click();
    EXPECT_EQ(firstColumn(window->personnelListView()), (QStringList { u"0002"_s, u"0001"_s }));
    EXPECT_EQ(window->personnelListView()->text(0, 4), u"x/0"_s);
    window->personnelListSort()->byMatricule()->click();
    button(3, u"Afficher"_s)->click();
    EXPECT_EQ(firstColumn(window->personnelListView()), (QStringList { u"0001"_s, u"0002"_s }));
}

TEST_F(TablesWindowTest, EnterMovesAlongThePersonnelFormOnly)
{
    // Key clicks move the focus only in a shown, active window, so the test waits until the window
    // is active.
    window->show();
    window->tabs()->setCurrentIndex(2);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QLineEdit* mat = field(u"Matricule:"_s);
    mat->setFocus();
    mat->setText(u"0001"_s);
    // Enter in Matricule with an existing matricule loads that employee into the form.
    QTest::keyClick(mat, Qt::Key_Return);
    EXPECT_EQ(field(u"Nom:"_s)->text(), u"ZERROUKI"_s);

    // Each pair is a field and the one Enter moves the focus to; fields that are combos appear
    // only as targets.
    const std::pair<QString, QString> chain[] = {
        { u"Matricule:"_s, u"Nom:"_s },
        { u"Nom:"_s, u"Prénoms:"_s },
        { u"Prénoms:"_s, u"Adresse:"_s },
        { u"Adresse:"_s, u"Wilaya:"_s },
        { u"Classification:"_s, u"Echelon:"_s },
        { u"Nbre d'enfants:"_s, u"Date de sortie:"_s },
        { u"Date de sortie:"_s, u"Motif de sortie:"_s },
        { u"Motif de sortie:"_s, u"N° Séc. sociale:"_s },
        { u"N° de compte:"_s, u"Salaire de base:"_s },
    };
    for (const auto& [from, to] : chain) {
        QLineEdit* source = field(from);
        source->setFocus();
        QTest::keyClick(source, Qt::Key_Return);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // A combo's text field holds the focus for it.
        if (auto* inner = qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = inner;
        // The target is identified by its accessible name, which the test expects to equal its
        // caption.
        EXPECT_EQ(focused->accessibleName(), to) << from.toStdString();
    }

    // Elsewhere Enter does nothing: no button is pressed, the focus stays.
    field(u"Matricule:"_s)->setText(u"0009"_s);
    // Enter in these fields keeps the focus. The checks that follow show that no default button
    // fired: no dialog appeared, the window is still open, and 0009 was not saved.
    for (const QString& caption : { u"Date de naissance:"_s, u"Salaire de base:"_s }) {
        QLineEdit* edit = field(caption);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(folder.dialogs.entries().empty());
    EXPECT_TRUE(rows(session().pers, u"SELECT * FROM Fpers WHERE Mat='0009'"_s).empty());
}

TEST_F(TablesWindowTest, PickerReturnsTheEmployeeClickedOrNoneWhenClosed)
{
    const QString title = u"Sélectionnez un salarié sur la liste"_s;
    // Built directly from employeePickerList so its size and columns can be checked without
    // opening it.
    ListChoiceDialog picker(title, employeePickerList(session()));
    EXPECT_EQ(picker.windowTitle(), title);
    EXPECT_EQ(picker.size(), QSize(920, 500));
    const ReportTable& table = picker.list()->table();
    ASSERT_EQ(table.columns.size(), 3u);
    EXPECT_EQ(table.columns[0].title, u"Matricule"_s);
    EXPECT_EQ(table.columns[1].title, u"Nom"_s);
    EXPECT_EQ(table.columns[2].title, u"Prénoms"_s);
    EXPECT_EQ(table.columns[2].width, 200);
    // choice returns the index of the row chosen.
    picker.list()->chooseRow(1);
    EXPECT_EQ(picker.choice(), 1);

    // A null choice stands for closing the picker, so PickEmployee returns nothing. The dialog
    // title is still recorded.
    folder.dialogs.chooseNext(QString());
    EXPECT_FALSE(PickEmployee(session()));
    EXPECT_EQ(folder.dialogs.lastTitle(), title);

    // The next choice is given by matricule, and the picked employee comes back with its name and
    // first names.
    folder.dialogs.chooseNext(u"0001"_s);
    const std::optional<PickedEmployee> chosen = PickEmployee(session());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->mat, u"0001"_s);
    EXPECT_EQ(chosen->nom, u"ZERROUKI"_s);
    EXPECT_EQ(chosen->prenom, u"SOFIANE"_s);
}

TEST_F(TablesWindowTest, FlagsThatContradictTheCodeRangeAreSavedOnlyWhenConfirmed)
{
    // Code 160 is in the 100 to 198 range of taxable gains, but a non-taxable deduction is chosen.
    // The first Valider therefore only asks and stores nothing.
    field(u"Code rubrique:"_s)->setText(u"160"_s);
    field(u"Désignation de la rubrique:"_s)->setText(u"PRIME D'ETE"_s);
    control<QRadioButton>(u"MONTANT A RETENIR  (RETENUES)"_s)->setChecked(true);
    control<QRadioButton>(u"MONTANT NON IMPOSABLE"_s)->setChecked(true);
    button(0, u"Valider"_s)->click();
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_TRUE(folder.dialogs.entries()[0].question);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Confirmation"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Le code 160 est parmi les codes compris entre 100 et 198, ceux des rubriques des gains "
        u"imposables, mais cette rubrique est enregistrée comme une retenue non imposable "
        u"(MONTANT A RETENIR, MONTANT NON IMPOSABLE). Enregistrer quand même ?"_s);
    EXPECT_TRUE(rows(session().frub, u"SELECT * FROM Frub WHERE CodeRub=160"_s).empty());

    // With a yes prepared, the same save stores the contradicting flags R and N.
    folder.dialogs.answerNext(true);
    button(0, u"Valider"_s)->click();
    EXPECT_EQ(rows(session().frub, u"SELECT AR, Imp FROM Frub WHERE CodeRub=160"_s),
        (Rows { { u"R"_s, u"N"_s } }));

    // Flags that agree with the range ask nothing.
    folder.dialogs.clear();
    // Flags that match the range overwrite the row without any question.
    control<QRadioButton>(u"MONTANT A AJOUTER  (GAINS)"_s)->setChecked(true);
    control<QRadioButton>(u"MONTANT IMPOSABLE"_s)->setChecked(true);
    button(0, u"Valider"_s)->click();
    EXPECT_TRUE(folder.dialogs.entries().empty());
    EXPECT_EQ(rows(session().frub, u"SELECT AR, Imp FROM Frub WHERE CodeRub=160"_s),
        (Rows { { u"A"_s, u"O"_s } }));
}

TEST_F(TablesWindowTest, SupprimerDeletesAnUnusedRubricOnceConfirmed)
{
    RubricTab* tab = window->rubricTab();
    ReportView* list = tab->list();
    // Both employees use rubric 105 in Fpaye, so its message lists two matricules.
    TestFolder::exec(session().paye,
        u"INSERT INTO Fpaye VALUES ('0002','105','0','1000','0',''),"
        u"('0001','105','0','500','0','')"_s);
    // Rubric 115 appears on the Fbul payslip of 0002 only.
    TestFolder::exec(session().bul,
        u"INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni) VALUES "
        u"('0002',115,'0','0','100000','0','0','0')"_s);
    // Loads the rubric by choosing its row, asserts that the form now shows it, then clears the
    // dialogs so each attempt is checked alone.
    const auto deleteCode = [&](const QString& code) {
        list->chooseRow(int(firstColumn(list).indexOf(code)));
        ASSERT_EQ(field(u"Code rubrique:"_s)->text(), code);
        folder.dialogs.clear();
        button(0, u"Supprimer"_s)->click();
    };
    const struct {
        const char16_t* code;
        const char16_t* message;
    } refused[] = {
        { u"100", u"Le code 100 est réservé : cette rubrique ne peut pas être supprimée !" },
        { u"300", u"Le code 300 est réservé : cette rubrique ne peut pas être supprimée !" },
        { u"199", u"Le code 199 est réservé : cette rubrique ne peut pas être supprimée !" },
        { u"105",
            u"La rubrique 105 est utilisée par des éléments de paie du mois (matricules 0001, "
            u"0002) : elle ne peut pas être supprimée !" },
        { u"115",
            u"La rubrique 115 figure sur des bulletins de paie du mois (matricules 0002) : elle "
            u"ne peut pas être supprimée !" },
    };
    const int before = list->rowCount();
    // Reserved codes, including section 199, are refused, and so are codes still in use. The
    // matricules in the message are listed in ascending order even though 0002 was inserted first.
    for (const auto& c : refused) {
        deleteCode(QString::fromUtf16(c.code));
        ASSERT_EQ(folder.dialogs.entries().size(), 1u) << QString::fromUtf16(c.code).toStdString();
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), QString::fromUtf16(c.message));
    }

    // An unused rubric: the question names it; No keeps it, Yes deletes it.
    deleteCode(u"120"_s);
    // No answer was prepared, and the row count below shows this first question kept rubric 120.
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Confirmation"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Supprimer définitivement la rubrique 120 (PRIME DE RESPONSABILITE) ?"_s);
    EXPECT_EQ(list->rowCount(), before);
    // This time yes is prepared, so the second attempt deletes 120 and empties the form.
    folder.dialogs.answerNext(true);
    deleteCode(u"120"_s);
    EXPECT_TRUE(rows(session().frub, u"SELECT * FROM Frub WHERE CodeRub=120"_s).empty());
    EXPECT_EQ(list->rowCount(), before - 1);
    EXPECT_TRUE(field(u"Code rubrique:"_s)->text().isEmpty());

    // An empty code field deletes nothing.
    folder.dialogs.clear();
    // The code field is empty after the deletion, so "Supprimer" names no rubric and asks the user
    // to choose one.
    button(0, u"Supprimer"_s)->click();
    EXPECT_EQ(folder.dialogs.lastText(),
        u"Rubrique introuvable ! Choisissez dans la liste la rubrique à supprimer."_s);

    // "Actualiser" reads the table again.
    TestFolder::exec(session().frub, u"DELETE FROM Frub WHERE CodeRub=205"_s);
    // "Actualiser" reads Frub again, so both 120 and the 205 removed directly are gone.
    button(0, u"Actualiser"_s)->click();
    EXPECT_EQ(list->rowCount(), before - 2);
}

// A personnel field, a rejected text for it, and the error expected.
struct RefusedPersonnelField {
    const char16_t* caption;
    const char16_t* text;
    const char16_t* message;
};

TEST_F(TablesWindowTest, DatesAndCountsMustBeRealOnes)
{
    // 31/02/2020 is not a real date, 2020-01-31 is not in DD/MM/YYYY form, and -1 is not a valid
    // child count.
    const RefusedPersonnelField cases[] = {
        { u"Date de naissance:", u"31/02/2020",
            u"Le champ « Date de naissance » doit contenir une date JJ/MM/AAAA (exemple : "
            u"25/03/1990) !" },
        { u"Date d'entrée:", u"abc",
            u"Le champ « Date d'entrée » doit contenir une date JJ/MM/AAAA (exemple : 25/03/1990) "
            u"!" },
        { u"Date de sortie:", u"2020-01-31",
            u"Le champ « Date de sortie » doit contenir une date JJ/MM/AAAA (exemple : "
            u"25/03/1990) !" },
        { u"Nbre d'enfants:", u"deux",
            u"Le champ « Nbre d'enfants » doit contenir un nombre entier (exemple : 2) !" },
        { u"Nbre d'enfants:", u"-1",
            u"Le champ « Nbre d'enfants » doit contenir un nombre entier (exemple : 2) !" },
    };
    for (const RefusedPersonnelField& c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        // The required fields are filled with valid values each time, so the only failing field is
        // the one under test.
        field(u"Matricule:"_s)->setText(u"0003"_s);
        field(u"Nom:"_s)->setText(u"HAMDI"_s);
        field(u"Prénoms:"_s)->setText(u"LEILA"_s);
        combo(u"Sit. familiale:"_s)->setEditText(u"Célibataire"_s);
        field(u"Salaire de base:"_s)->setText(u"30000"_s);
        field(caption)->setText(QString::fromUtf16(c.text));
        folder.dialogs.clear();
        button(2, u"Valider la saisie"_s)->click();
        ASSERT_EQ(folder.dialogs.entries().size(), 1u);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), QString::fromUtf16(c.message));
        EXPECT_TRUE(rows(session().pers, u"SELECT * FROM Fpers WHERE Mat='0003'"_s).empty());
        // Cleared so the bad value does not carry into the next case or into the final save.
        field(caption)->clear();
    }

    // Real dates, or none, and whole counts are stored as typed.
    field(u"Date de naissance:"_s)->setText(u"29/02/2000"_s);
    // 29/02/2000 is a real leap day. The entry date left empty is stored empty.
    field(u"Nbre d'enfants:"_s)->setText(u"3"_s);
    folder.dialogs.clear();
    button(2, u"Valider la saisie"_s)->click();
    EXPECT_TRUE(folder.dialogs.entries().empty()) << folder.dialogs.lastText().toStdString();
    EXPECT_EQ(rows(session().pers, u"SELECT DateNais, DateEnt, Enf FROM Fpers WHERE Mat='0003'"_s),
        (Rows { { u"29/02/2000"_s, QString(), u"3"_s } }));
}

TEST_F(TablesWindowTest, EmptyOptionalFieldsComeBackEmpty)
{
    field(u"Matricule:"_s)->setText(u"0003"_s);
    field(u"Nom:"_s)->setText(u"HAMDI"_s);
    field(u"Prénoms:"_s)->setText(u"LEILA"_s);
    combo(u"Sit. familiale:"_s)->setEditText(u"Célibataire"_s);
    field(u"Salaire de base:"_s)->setText(u"30000"_s);
    // Saves with the optional fields left empty.
    button(2, u"Valider la saisie"_s)->click();
    // The stores keep their placeholder...
    EXPECT_EQ(rows(session().pers,
                  u"SELECT Adresse, Wilaya, Fonc, Af, Clas FROM Fpers WHERE Mat='0003'"_s),
        (Rows { { u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s } }));
    // ...which the form shows as nothing.
    window->personnelTab()->list()->chooseRow(
        int(firstColumn(window->personnelTab()->list()).indexOf(u"0003"_s)));
    // Row chosen by matricule, so its position in the sorted list does not matter.
    EXPECT_EQ(field(u"Nom:"_s)->text(), u"HAMDI"_s);
    for (const QString& caption : { u"Adresse:"_s, u"Classification:"_s })
        EXPECT_TRUE(field(caption)->text().isEmpty()) << caption.toStdString();
    for (const QString& caption : { u"Wilaya:"_s, u"Fonction:"_s, u"Affectation:"_s })
        EXPECT_TRUE(combo(caption)->currentText().isEmpty()) << caption.toStdString();
    // Saved again unchanged, the row stays as it was.
    button(2, u"Valider la saisie"_s)->click();
    // Saving again keeps the "x" placeholders rather than storing the empty form fields.
    EXPECT_EQ(rows(session().pers,
                  u"SELECT Adresse, Wilaya, Fonc, Af, Clas FROM Fpers WHERE Mat='0003'"_s),
        (Rows { { u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s } }));
}

TEST_F(TablesWindowTest, NouveauEmptiesEveryFieldOfThePreviousEmployee)
{
    // Gives 0002 non-default bank, account, status, sex and payment mode, so the reset below can
    // be seen.
    TestFolder::exec(session().pers,
        u"UPDATE Fpers SET Bank='BNA', NumCpte='001', Statut='T', Sexe='F', modep='V' "
        u"WHERE Mat='0002'"_s);
    // Row 0 is 0002 in name order.
    window->personnelTab()->list()->chooseRow(0);
    ASSERT_EQ(combo(u"Banque:"_s)->currentText(), u"BNA"_s);
    // Unlike a save, which keeps status, sex, bank and payment mode, "Nouveau" resets them: status
    // Permanent, sex Masculin and cash checked.
    button(2, u"Nouveau"_s)->click();
    for (const QString& caption : { u"Matricule:"_s, u"Nom:"_s, u"N° de compte:"_s })
        EXPECT_TRUE(field(caption)->text().isEmpty()) << caption.toStdString();
    EXPECT_TRUE(combo(u"Banque:"_s)->currentText().isEmpty());
    EXPECT_EQ(combo(u"Statut:"_s)->currentText(), u"Permanent"_s);
    EXPECT_EQ(combo(u"Sexe:"_s)->currentText(), u"Masculin"_s);
    EXPECT_TRUE(control<QCheckBox>(u"Salaire versé en espèce"_s)->isChecked());
}

TEST_F(TablesWindowTest, TheStatusLineNamesTheCompanyAndThePeriod)
{
    // The month and year match the period the fixture opens; the other values are read from the
    // test folder.
    EXPECT_EQ(window->statusLine()->text(),
        u"SARL ABC — PAYE DU MOIS DE: MARS 2023 — Nbre de jours ouvrables: 22 — Nbre "
        u"d'heures: 190"_s);
}

} // namespace

/*
 * Drives the annual declaration window over a fixture folder with two employees: one paid every
 * month and one paid only in December. The tests check the tab captions, and that the filing form
 * warns until a DAS build and then keeps its figures for a later window. They check that the
 * recapitulation tab totals the year, and that each tab prints a one-page PDF and exports a
 * semicolon CSV. The folder records every dialog, so the print and file-choice answers are queued
 * before each click, and the recorded texts are read afterwards.
 */
#include "annual/annual_fixture.h"
#include "annual/annual_window.h"
#include "shell/report_view.h"
#include "support/ui_support.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// The exact warning the window raises on opening when no DAS build has been recorded yet; both the
// first-opening test and the export test compare against it.
const QString kAttention = u"Pour afficher les montants trimestriels, vous devez d'abord "
                           u"exécuter le module de la DAS (volet de gauche)"_s;

class AnnualWindowTest : public AnnualTest {
protected:
    void SetUp() override
    {
        AnnualTest::SetUp();
        // The employer row is rewritten and only then reloaded into the session, so the labels the
        // tests read show these values.
        TestFolder::exec(session().femp,
            u"UPDATE Femp SET numemp='0216042512', denomination='ATLAS', "
            u"raisonsociale='SARL ATLAS', adresse='CHLEF'"_s);
        session().loadEmployer();
        employee(u"0001"_s, u"BENALI"_s, u"172040001001"_s);
        employee(u"0002"_s, u"HADJ"_s, u"272040002002"_s);
        // The stored 5000000 shows as 50 000.00, so employee 0001 earns 150 000.00 a quarter and
        // 600 000.00 for the year, the figures the DAS and recap rows expect.
        for (int m = 1; m <= 12; ++m) {
            base(m, u"0001"_s, u"5000000"_s);
            line(m, { u"0001"_s, u"100"_s, u"2200"_s, u"5000000"_s, u"0"_s, u"0"_s, u"0"_s });
        }
        // Employee 0002 is paid only in December, so quarter 4 becomes 150 000.00 + 30 000.00 =
        // 180 000.00, the year 630 000.00, with two workers.
        base(12, u"0002"_s, u"3000000"_s);
    }
    // Collects the four labels' texts in order, so a whole group compares to one QStringList.
    static QStringList texts(const std::array<QLabel*, 4>& labels)
    {
        QStringList t;
        for (const QLabel* l : labels)
            t << l->text();
        return t;
    }
    QString csv(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }
};

TEST_F(AnnualWindowTest, TabsAsTheMenuAsksForThem)
{
    AnnualWindow window(session());
    EXPECT_EQ(window.windowTitle(), u"Déclaration annuelle des salaires (DAS).."_s);
    const QStringList captions = { u" Déclaration annuelle des salaires"_s,
        u"Bordereau de dépôt de la DAS"_s, u"Etat récapitulatif annuel"_s, u" Fermer"_s };
    ASSERT_EQ(window.tabs()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(window.tabs()->tabText(i), captions[i]);
    // The employer frame of the first tab, the year, the six totals empty until a build.
    EXPECT_EQ(findNamed<QLabel>(&window, u"N° Employeur:"_s)->text(), u"0216042512"_s);
    EXPECT_EQ(findNamed<QLabel>(&window, u"Raison sociale:"_s)->text(), u"SARL ATLAS"_s);
    EXPECT_NE(findNamed<QLabel>(&window, u"Exercice: 2026"_s), nullptr);
    // Before any build, every totals label is empty and the list holds only its title row.
    for (const QLabel* total : window.das().totals)
        EXPECT_EQ(total->text(), QString());
    EXPECT_EQ(window.das().list->rowCount(), 1);
    EXPECT_EQ(window.das().list->text(0, 2), u"Date d'entrée"_s);
}

// Before any DAS build the filing form warns and shows the employer alone; "Afficher" on the
// first tab fills both tabs, and the figures are there at once when the window opens again.
TEST_F(AnnualWindowTest, FilingFormShowsTheFiguresOfTheLastBuild)
{
    {
        AnnualWindow window(session());
        EXPECT_EQ(folder.dialogs.lastTitle(), u"ATTENTION"_s);
        EXPECT_EQ(folder.dialogs.lastText(), kAttention);
        const auto& f = window.filingForm();
        EXPECT_EQ(texts(f.employer),
            QStringList({ u"0216042512"_s, u"ATLAS"_s, u"SARL ATLAS"_s, u"CHLEF"_s }));
        EXPECT_EQ(f.year->text(), u"2026"_s);
        // QStringList(4) is four empty strings: no quarter amount before a build.
        EXPECT_EQ(texts(f.quarters), QStringList(4));
        EXPECT_EQ(f.workers->text(), QString());

        window.das().show->click();
        // The title row, one empty row, then three rows per employee; row 3 is employee 0001's
        // second row, whose last column holds his annual 600 000.00.
        EXPECT_EQ(window.das().list->rowCount(), 2 + 3 * 2);
        EXPECT_EQ(window.das().list->text(3, 10), u"600 000.00"_s);
        EXPECT_EQ(window.das().status->title(), QString());
        const QStringList quarters
            = { u"150 000.00"_s, u"150 000.00"_s, u"150 000.00"_s, u"180 000.00"_s };
        EXPECT_EQ(texts(f.quarters), quarters);
        EXPECT_EQ(f.total->text(), u"630 000.00"_s);
        EXPECT_EQ(f.workers->text(), u"2"_s);
        QStringList totals;
        for (const QLabel* l : window.das().totals)
            totals << l->text();
        // The DAS tab's six totals are the four quarters, the annual total and the worker count,
        // the same figures this build put on the filing form.
        EXPECT_EQ(totals, quarters + QStringList({ u"630 000.00"_s, u"2"_s }));
    }
    // Clearing the record lets the reopened window show that it raises no warning, since the first
    // window's build was kept.
    folder.dialogs.clear();
    AnnualWindow again(session());
    EXPECT_TRUE(folder.dialogs.entries().empty());
    EXPECT_EQ(again.filingForm().total->text(), u"630 000.00"_s);
    EXPECT_EQ(again.filingForm().workers->text(), u"2"_s);
    // Only the filing form keeps the figures; the DAS list and its totals start empty again.
    EXPECT_EQ(again.das().list->rowCount(), 1);
    EXPECT_EQ(again.das().totals[4]->text(), QString());
}

TEST_F(AnnualWindowTest, RecapitulationTabShowsTheYear)
{
    AnnualWindow window(session());
    const auto& r = window.recap();
    r.show->click();
    EXPECT_EQ(r.recap->text(0, 1), u"SALAIRE DE BASE"_s);
    EXPECT_EQ(r.recap->text(0, 2), u"600 000.00"_s);
    EXPECT_EQ(r.recap->text(r.recap->rowCount() - 1, 1), u"     T O T A U X "_s);
    EXPECT_EQ(r.salaryBase->text(), u"630 000.00"_s);
    // The first parameter's amount is its rate of 26 applied to the 630 000.00 salary base: 163
    // 800.00.
    EXPECT_EQ(r.parameters->rowCount(), 3);
    EXPECT_EQ(r.parameters->text(0, 3), u"163 800.00"_s);
    EXPECT_EQ(r.status->title(), QString());
}

// The three print buttons print what their tabs show, each through the print dialog, and each
// tab exports the same document for a spreadsheet.
TEST_F(AnnualWindowTest, PrintAndExportWhatTheTabsShow)
{
    AnnualWindow window(session());
    window.das().show->click();
    window.recap().show->click();
    window.filingForm().agency->setText(u"ORAN"_s);

    // Each queued PDF path answers the next print dialog, so the following click writes that file.
    folder.dialogs.printToPdfNext(folder.path(u"das.pdf"_s));
    window.das().print->click();
    folder.dialogs.printToPdfNext(folder.path(u"bordereau.pdf"_s));
    window.filingForm().print->click();
    folder.dialogs.printToPdfNext(folder.path(u"recap.pdf"_s));
    window.recap().print->click();
    for (const QString& name : { u"das.pdf"_s, u"bordereau.pdf"_s, u"recap.pdf"_s })
        EXPECT_EQ(pdfPages(folder.path(name)), 1) << name.toStdString();
    const QString das = pdfText(folder.path(u"das.pdf"_s));
    // The text checks run only when pdfText returns something; the expected strings carry no
    // spaces because that is how pdfText returns them.
    if (!das.isEmpty()) {
        EXPECT_TRUE(das.contains(u"172040001001"_s));
        EXPECT_TRUE(das.contains(u"Totaltrimestre1"_s));
        EXPECT_TRUE(das.contains(u"630000.00"_s));
        EXPECT_TRUE(pdfText(folder.path(u"bordereau.pdf"_s)).contains(u"ORAN"_s));
        EXPECT_TRUE(pdfText(folder.path(u"recap.pdf"_s)).contains(u"163800.00"_s));
    }

    folder.dialogs.chooseFileNext(folder.path(u"das.csv"_s));
    window.das().exportList->click();
    folder.dialogs.chooseFileNext(folder.path(u"bordereau.csv"_s));
    window.filingForm().exportForm->click();
    folder.dialogs.chooseFileNext(folder.path(u"recap.csv"_s));
    window.recap().exportList->click();
    // Printing and exporting add no message of their own.
    EXPECT_EQ(folder.dialogs.texts(), std::vector<QString>({ kAttention }))
        << "nothing but the opening's warning";
    // The export separates rows with CRLF and fields with semicolons, and writes amounts without
    // group spaces and with a decimal comma: 150 000.00 becomes 150000,00.
    const QStringList dasLines = csv(folder.path(u"das.csv"_s)).split(u"\r\n"_s);
    EXPECT_EQ(
        dasLines.value(1), u";;Date d'entrée;Date de sortie;DUR3;TP3;MNT_TR3;DUR4;TP4;MNT_TR4;"_s);
    EXPECT_EQ(dasLines.value(3), u";;01/01/2020;;3;M;150000,00;3;M;150000,00;600000,00"_s);
    EXPECT_TRUE(csv(folder.path(u"bordereau.csv"_s)).contains(u"Trimestre 4;180000,00\r\n"_s));
    EXPECT_TRUE(csv(folder.path(u"recap.csv"_s))
                    .contains(u"1;CNAS QUOTE-PART PATRONALE;26,00;163800,00;;\r\n"_s));
}

} // namespace

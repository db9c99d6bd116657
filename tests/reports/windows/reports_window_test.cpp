/*
 * Drives the monthly reports window against a test folder holding one pay period and three
 * employees, each paid 4500000 hundredths. The tests work each tab's struct as a user would: they
 * choose matricules and click show, print and export, while the folder's recording dialogs queue
 * PDF or file targets and record messages and print requests. Printed PDFs are checked by page
 * count and, when their text can be read, by that text with spaces dropped. Exports are read back
 * as UTF-8 CSV. Several tests empty the payslip table after a show to prove that printing reads
 * the displayed list.
 */
#include "reports/reports_window.h"
#include "shell/report_view.h"
#include "support/test_support.h"
#include "support/ui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReportsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Amounts are kept in hundredths: 4500000 shows as 45 000.00.
        folder.openPeriod(2023, 3);
        for (const QString& mat : { u"0001"_s, u"0002"_s, u"0003"_s }) {
            folder.addEmployee(mat, u"NOM"_s + mat, u"PRENOM"_s, u"4500000"_s);
            folder.addPayslipLine(mat,
                { u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
        }
        // The window is built after the data, so its matricule lists hold these three employees.
        window = std::make_unique<ReportsWindow>(folder.session());
    }
    QString pdf(const QString& name) const { return folder.path(name); }
    // Prints through the button to a PDF file of that many pages; its text, as pdfText.
    QString printed(QPushButton* print, const QString& name, int pages)
    {
        folder.dialogs.printToPdfNext(pdf(name));
        print->click();
        // A wrong page count is recorded as a failure, but the text is still returned.
        EXPECT_EQ(pdfPages(pdf(name)), pages) << name.toStdString();
        return pdfText(pdf(name));
    }

    TestFolder folder;
    std::unique_ptr<ReportsWindow> window;
};

TEST_F(ReportsWindowTest, TabsKeepTheIndexesTheMenuAsksFor)
{
    EXPECT_EQ(window->windowTitle(), u"Consultation / éditions des rapports mensuels..."_s);
    const QStringList captions = { u" Bulletins de paie"_s, u" Jounal de paie"_s,
        u" Etat de paye (Net à payer)"_s, u" Etat récapitulatif"_s, u" Etat de virement"_s,
        u" Liste détaillée par rubrique"_s, u" Etat de paye"_s, u" Fermer"_s };
    ASSERT_EQ(window->tabs()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(window->tabs()->tabText(i), captions[i]);
    // Every matricule list holds every employee; both tabs start on all matricules.
    const auto& p = window->payslips();
    for (QComboBox* list :
        { p.matricule, p.from, p.to, window->journal().from, window->journal().to }) {
        EXPECT_EQ(list->count(), 3);
        // An empty current text means no matricule is chosen, which together with "all" selects
        // everyone.
        EXPECT_EQ(list->currentText(), QString());
    }
    EXPECT_TRUE(p.all->isChecked());
    EXPECT_FALSE(p.range->isChecked());
    EXPECT_TRUE(window->journal().all->isChecked());
}

TEST_F(ReportsWindowTest, PayslipRangeBoxesStayExclusive)
{
    const auto& p = window->payslips();
    // Choosing a start matricule switches from all to range by itself.
    choose(p.from, u"0002"_s);
    EXPECT_TRUE(p.range->isChecked());
    EXPECT_FALSE(p.all->isChecked());
    choose(p.to, u"0003"_s);

    // Giving the range up goes back to every matricule and forgets the range.
    p.range->setChecked(false);
    EXPECT_TRUE(p.all->isChecked());
    EXPECT_EQ(p.from->currentText(), QString());
    EXPECT_EQ(p.to->currentText(), QString());

    // Unchecking all checks range, and checking all again clears the chosen start.
    p.all->setChecked(false);
    EXPECT_TRUE(p.range->isChecked());
    choose(p.from, u"0001"_s);
    p.all->setChecked(true);
    EXPECT_FALSE(p.range->isChecked());
    EXPECT_EQ(p.from->currentText(), QString());
}

TEST_F(ReportsWindowTest, ChosenEmployeeShowsHisPayslip)
{
    const auto& p = window->payslips();
    choose(p.matricule, u"0002"_s);
    EXPECT_EQ(p.nom->text(), u"NOM0002"_s);
    EXPECT_EQ(p.prenom->text(), u"PRENOM"_s);
    EXPECT_EQ(p.payslip->text(0, 1), u"SALAIRE DE BASE"_s);
    // The net label keeps a trailing space after the amount.
    EXPECT_EQ(p.net->text(), u"45 000.00 "_s);
}

TEST_F(ReportsWindowTest, PrintedPayslipsFollowTheRangeChosen)
{
    const auto& p = window->payslips();
    folder.dialogs.printToPdfNext(pdf(u"all.pdf"_s));
    p.print->click();
    // Three payslips take two pages; the two-employee range below fits on one.
    EXPECT_EQ(pdfPages(pdf(u"all.pdf"_s)), 2);
    const QString text = pdfText(pdf(u"all.pdf"_s));
    // pdfText can be empty where text cannot be extracted, so the text checks are skipped then.
    if (!text.isEmpty()) {
        for (const QString& mat : { u"0001"_s, u"0002"_s, u"0003"_s })
            EXPECT_TRUE(text.contains(u"NOM"_s + mat + u"PRENOM"_s)) << mat.toStdString();
        // Each of the three payslips shows 45000.00 three times.
        EXPECT_EQ(text.count(u"45000.00"_s), 3 * 3); // gain, taxable gains total and net
        EXPECT_TRUE(text.contains(u"Nometprénoms:"_s));
    }

    choose(p.from, u"0002"_s);
    choose(p.to, u"0003"_s);
    folder.dialogs.printToPdfNext(pdf(u"range.pdf"_s));
    p.print->click();
    EXPECT_EQ(pdfPages(pdf(u"range.pdf"_s)), 1);

    // A cancelled dialog prints nothing and says nothing.
    p.print->click();
    EXPECT_EQ(folder.dialogs.printRequests(),
        (std::vector<QString> { u"Print-Doc"_s, u"Print-Doc"_s, u"Print-Doc"_s }));
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(ReportsWindowTest, JournalPrintsTheListAsShown)
{
    const auto& j = window->journal();
    choose(j.from, u"0001"_s);
    EXPECT_FALSE(j.all->isChecked());
    // A start without an end is refused with a message, and the list stays empty.
    j.show->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez le matricule fin ! "_s);
    EXPECT_EQ(j.list->rowCount(), 0);

    j.all->setChecked(true);
    EXPECT_EQ(j.from->currentText(), QString());
    j.show->click();
    // Four rows per employee, so 12 for three.
    EXPECT_EQ(j.list->rowCount(), 3 * 4);

    // The print reads the list, not the stores.
    TestFolder::exec(folder.session().bul, u"DELETE FROM Fbul"_s);
    folder.dialogs.printToPdfNext(pdf(u"journal.pdf"_s));
    j.print->click();
    EXPECT_EQ(pdfPages(pdf(u"journal.pdf"_s)), 1);
    const QString text = pdfText(pdf(u"journal.pdf"_s));
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"0003NOM0003PRENOM"_s));
        EXPECT_EQ(text.count(u"SALAIREDEBASE"_s), 3);
    }
}

// Where a control sits in its tab page.
QRect placeInPage(QWidget* control, QWidget* page)
{
    // mapTo carries the top-left corner through nested group boxes, so every place is compared in
    // the page's own coordinates.
    return QRect(control->mapTo(page, QPoint()), control->size());
}

TEST_F(ReportsWindowTest, ControlsSitAtTheirPlacesAndNoButtonCoversAnother)
{
    struct Case {
        int tab;
        QString name;
        QRect at;
    };
    const Case cases[] = {
        { ReportsWindow::PayslipTab, u"Matricule:"_s, { 110, 100, 80, 20 } },
        { ReportsWindow::PayslipTab, u"Bulletin de paie"_s, { 10, 175, 800, 230 } },
        { ReportsWindow::PayslipTab, u"Imprimer les matricules du:"_s, { 20, 452, 170, 20 } },
        { ReportsWindow::JournalTab, u"Journal de paie"_s, { 10, 165, 900, 400 } },
        { ReportsWindow::JournalTab, u"Imprimer tous les matricules"_s, { 700, 90, 200, 20 } },
        { ReportsWindow::NetStatementTab, u"Etat de paye (Net à payer)"_s, { 10, 110, 400, 400 } },
        { ReportsWindow::NetStatementTab, u"Afficher"_s, { 300, 70, 100, 30 } },
        { ReportsWindow::RecapTab, u"Progression"_s, { 20, 100, 650, 15 } },
        { ReportsWindow::RecapTab, u"Etat récapitulatif"_s, { 10, 140, 890, 230 } },
        { ReportsWindow::RecapTab, u"SALAIRE DE POSTE :"_s, { 180, 380, 180, 30 } },
        { ReportsWindow::RecapTab, u"Paramètres"_s, { 10, 410, 400, 180 } },
        { ReportsWindow::TransferTab, u"BANQUE:"_s, { 80, 70, 200, 20 } },
        { ReportsWindow::TransferTab, u"Etat de virement"_s, { 10, 140, 500, 400 } },
        { ReportsWindow::RubricListTab, u"RUBRIQUE :"_s, { 80, 70, 200, 20 } },
        { ReportsWindow::DetailedStatementTab, u"Etat de paye"_s, { 10, 110, 800, 400 } },
        { ReportsWindow::DetailedStatementTab, u"Imprimer"_s, { 10, 70, 100, 30 } },
    };
    for (const Case& c : cases) {
        QWidget* page = window->tabs()->widget(c.tab);
        QWidget* control = findNamed<QWidget>(page, c.name);
        ASSERT_TRUE(control) << c.name.toStdString();
        EXPECT_EQ(placeInPage(control, page), c.at) << c.name.toStdString();
    }
    // Every button, "Exporter…" included, stands clear of the other controls of its tab.
    for (int tab = 0; tab < ReportsWindow::CloseTab; ++tab) {
        QWidget* page = window->tabs()->widget(tab);
        int exports = 0;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            exports += button->text().startsWith(u"Exporter"_s);
            const QRect at = placeInPage(button, page);
            for (QWidget* other : page->findChildren<QWidget*>()) {
                // Skips the button itself, its parts and parents, hidden widgets, enclosing group
                // boxes, and the inner children of frames and scroll areas, which lie inside their
                // frame by design.
                if (other == button || other->isAncestorOf(button) || button->isAncestorOf(other)
                    || !other->isVisibleTo(page) || qobject_cast<QGroupBox*>(other)
                    || qobject_cast<QFrame*>(other->parentWidget())
                    || qobject_cast<QAbstractScrollArea*>(other->parentWidget()))
                    continue;
                // Only action and input controls count as being covered; labels may overlap a
                // button.
                if (qobject_cast<QPushButton*>(other) || qobject_cast<QComboBox*>(other)
                    || qobject_cast<QAbstractScrollArea*>(other) || qobject_cast<QLineEdit*>(other)
                    || qobject_cast<QProgressBar*>(other)) {
                    EXPECT_FALSE(at.intersects(placeInPage(other, page)))
                        << tab << ": " << button->text().toStdString() << " over "
                        << other->accessibleName().toStdString();
                }
            }
        }
        // The recap tab has two export buttons, one for its list and one for its parameters.
        EXPECT_EQ(exports, tab == ReportsWindow::RecapTab ? 2 : 1) << tab;
    }
}

TEST_F(ReportsWindowTest, BankAndRubricListsOfferWhatCanBeChosen)
{
    for (const QString& bank : { QString(), u"BNA"_s, u"CPA"_s })
        TestFolder::exec(folder.session().fbank, u"INSERT INTO Fbank VALUES (?)"_s, { bank });
    ReportsWindow opened(folder.session());
    QComboBox* banks = opened.transfer().bank;
    QStringList items;
    for (int i = 0; i < banks->count(); ++i)
        items << banks->itemText(i);
    EXPECT_EQ(items, (QStringList { u"BNA"_s, u"CPA"_s }));
    EXPECT_EQ(banks->currentText(), u"BNA"_s);

    QComboBox* rubrics = opened.rubricList().rubric;
    // No rubric is preselected; each item carries its code as data, and the total rubrics are not
    // offered.
    EXPECT_EQ(rubrics->currentIndex(), -1);
    EXPECT_EQ(rubrics->itemText(0), u"SALAIRE DE BASE"_s);
    EXPECT_EQ(rubrics->itemData(0).toInt(), 100);
    for (const QString& left : { u"GAINS IMPOSABLES"_s, u"NET A PAYER"_s })
        EXPECT_EQ(rubrics->findText(left), -1) << left.toStdString();
}

// Exports a list through its button and reads the file back as a spreadsheet would.
std::vector<QStringList> exported(TestFolder& folder, QPushButton* button, const QString& name)
{
    const QString path = folder.path(name);
    // Queues the file chosen in the save dialog; the proposed name must match, so it encodes the
    // list, the bank or rubric, and the period.
    folder.dialogs.chooseFileNext(path);
    button->click();
    EXPECT_EQ(folder.dialogs.lastProposedName(), name);
    QFile file(path);
    // A missing file gives no rows, so the callers' size checks fail instead of crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The file must start with a UTF-8 byte order mark, which is dropped before parsing.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
    return parseCsv(QString::fromUtf8(bytes.mid(3)));
}

TEST_F(ReportsWindowTest, StatementsAreShownPrintedAndExportedAsTheyStand)
{
    // Quotes, a comma and a semicolon test CSV quoting; this employee is added after the window
    // opened and still shows, because show reads the stores at click time.
    folder.addEmployee(u"0004"_s, u"BEN \"ALI\", DIT"_s, u"KARIM; FILS"_s, u"100"_s);
    folder.addPayslipLine(
        u"0004"_s, { u"100"_s, u"2200"_s, u"0"_s, u"123456"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
    const auto& net = window->netStatement();
    net.show->click();
    // Four employees plus a total row: 3 × 45 000.00 + 1 234.56 = 136 234.56.
    ASSERT_EQ(net.list->rowCount(), 5);
    EXPECT_EQ(net.list->text(4, 2), u"136 234.56"_s);

    const std::vector<QStringList> rows = exported(folder, net.exportList, u"net-2023-03.csv"_s);
    // A header, four employees and the total.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (QStringList { u"MATRICULE"_s, u"NOM ET PRENOMS"_s, u"NET A PAYER"_s }));
    EXPECT_EQ(
        rows[4], (QStringList { u"0004"_s, u"BEN \"ALI\", DIT KARIM; FILS"_s, u"1234,56"_s }));
    EXPECT_EQ(rows[5][1], u"T O T A L ..."_s);
    const QLocale french(QLocale::French);
    bool ok = false;
    // The total is read back with a French locale, as a spreadsheet would read it.
    EXPECT_DOUBLE_EQ(french.toDouble(rows[5][2], &ok), 136234.56);
    EXPECT_TRUE(ok);

    // The print reads the list as shown, not the stores.
    TestFolder::exec(folder.session().bul, u"DELETE FROM Fbul"_s);
    const QString text = printed(net.print, u"net.pdf"_s, 1);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"ETATDEPAIE"_s));
        EXPECT_TRUE(text.contains(u"136234.56"_s));
    }

    const auto& detailed = window->detailedStatement();
    detailed.show->click();
    EXPECT_EQ(detailed.list->text(4, 6), u"0.00"_s);
    EXPECT_EQ(exported(folder, detailed.exportList, u"detailed-2023-03.csv"_s).size(), 6u);
    printed(detailed.print, u"detailed.pdf"_s, 1);
}

TEST_F(ReportsWindowTest, RecapShowsItsProgressListsAndSalaryBase)
{
    const auto& r = window->recap();
    // Printed before any display: the headers and empty tables.
    printed(r.print, u"empty.pdf"_s, 1);

    // Adds rubric 300 lines for two of the three employees.
    for (const QString& mat : { u"0001"_s, u"0002"_s })
        folder.addPayslipLine(mat,
            { u"300"_s, u"4500000"_s, u"900"_s, u"0"_s, u"0"_s, u"0"_s, u"405000"_s, QString() });
    r.show->click();
    EXPECT_EQ(r.bar->value(), 400);
    EXPECT_EQ(r.status->title(), QString());
    EXPECT_EQ(r.salaryBase->text(), u"90 000.00"_s);
    ASSERT_EQ(r.list->rowCount(), 5); // 100, 300, 500, the empty row, the totals
    EXPECT_EQ(r.list->text(4, 3), u"261 900.00"_s);
    // The 26,00 rate on the 90 000.00 base gives 23 400.00, as the parameters export confirms.
    EXPECT_EQ(r.parameters->text(0, 3), u"23 400.00"_s);

    EXPECT_EQ(exported(folder, r.exportList, u"recap-2023-03.csv"_s).size(), 5u);
    const std::vector<QStringList> parameters
        = exported(folder, r.exportParameters, u"parameters-2023-03.csv"_s);
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[1],
        (QStringList { u"1"_s, u"CNAS QUOTE-PART PATRONALE"_s, u"26,00"_s, u"23400,00"_s }));

    const QString text = printed(r.print, u"recap.pdf"_s, 1);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"ETATRECAPITULATIFDEPAIE"_s));
        EXPECT_TRUE(text.contains(u"CNASQUOTE-PARTPATRONALE"_s));
    }
}

TEST_F(ReportsWindowTest, TransferAndRubricLists)
{
    TestFolder::exec(folder.session().fbank, u"INSERT INTO Fbank VALUES ('BNA')"_s);
    // Every employee but 0002 gets the bank, so the transfer list holds two employees and a total.
    TestFolder::exec(folder.session().pers,
        u"UPDATE Fpers SET Bank='BNA', NumCpte='0010' || Mat WHERE Mat<>'0002'"_s);
    ReportsWindow opened(folder.session());
    const auto& t = opened.transfer();
    // Nothing shown yet: nothing to print, and no print dialog.
    t.print->click();
    // Printing without a shown list answers with a message and never opens the print dialog.
    EXPECT_EQ(folder.dialogs.lastTitle(), u"?"_s);
    EXPECT_EQ(folder.dialogs.lastText(), u"Il n'y a rien à imprimer !"_s);
    EXPECT_TRUE(folder.dialogs.printRequests().empty());

    t.show->click();
    ASSERT_EQ(t.list->rowCount(), 3);
    EXPECT_EQ(t.list->text(1, 0), u"2"_s);
    // The total is 2 × 45 000.00.
    EXPECT_EQ(t.list->text(2, 3), u"90 000.00"_s);
    EXPECT_EQ(exported(folder, t.exportList, u"transfer-BNA-2023-03.csv"_s).size(), 4u);
    const QString text = printed(t.print, u"transfer.pdf"_s, 1);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"ETATDEVIREMENTDESSALAIRES"_s));
        EXPECT_TRUE(text.contains(u"TOTAL..."_s));
        EXPECT_TRUE(text.contains(u"90000.00"_s));
    }

    const auto& l = opened.rubricList();
    // Clears the recorded messages so that lastText below comes from the rubric tab.
    folder.dialogs.clear();
    l.show->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez une rubrique ! "_s);
    choose(l.rubric, u"SALAIRE DE BASE"_s);
    l.show->click();
    ASSERT_EQ(l.list->rowCount(), 4);
    // The total is 3 × 45 000.00 for the three employees.
    EXPECT_EQ(l.list->text(3, 2), u"135 000.00"_s);
    EXPECT_EQ(exported(folder, l.exportList, u"rubric-100-2023-03.csv"_s).size(), 5u);
    // It prints as the screen shows it, having no printed form of its own.
    const QString rubric = printed(l.print, u"rubric.pdf"_s, 1);
    if (!rubric.isEmpty()) {
        EXPECT_TRUE(rubric.contains(u"LISTEDETAILLEEPARRUBRIQUE100"_s));
        EXPECT_TRUE(rubric.contains(u"135000.00"_s));
    }
}

} // namespace

// The system print dialog's "Print to file" hands back a printer writing a PDF at its own
// resolution; the documents scale to it.
TEST(PrintDialog, PrintToFileWritesThePdfThroughThePrinter)
{
    // Stands in for the system dialog's print to file: it returns a device target backed by a
    // high-resolution QPrinter that writes PDF, not the PDF choice of the recording dialogs.
    class PrintToFile : public RecordingDialogs {
    public:
        explicit PrintToFile(QString path) : m_path(std::move(path)) { }
        PrintTarget choosePrintTarget(const QString& jobName) override
        {
            auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
            printer->setDocName(jobName);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_path);
            return { PrintTarget::Device, QString(), printer };
        }

    private:
        QString m_path;
    };
    TestFolder folder;
    folder.openPeriod(2023, 3);
    for (const QString& mat : { u"0001"_s, u"0002"_s, u"0003"_s })
        folder.addEmployee(mat, u"NOM"_s + mat, u"PRENOM"_s, u"4500000"_s);
    PrintToFile dialogs(folder.path(u"printer.pdf"_s));
    // The dialogs are set on the session before the window is built.
    folder.session().setDialogs(dialogs);
    ReportsWindow window(folder.session());
    window.payslips().print->click();
    // Three employees with no payslip lines still print two pages through the printer route.
    EXPECT_EQ(pdfPages(folder.path(u"printer.pdf"_s)), 2);
    const QString text = pdfText(folder.path(u"printer.pdf"_s));
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"NOM0003PRENOM"_s));
    }
}

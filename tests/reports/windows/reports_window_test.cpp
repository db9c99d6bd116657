#include "reports/reports_window.h"
#include "shell/report_view.h"
#include "support/test_support.h"
#include "support/ui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReportsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3);
        for (const QString& mat : { u"0001"_s, u"0002"_s, u"0003"_s }) {
            folder.addEmployee(mat, u"NOM"_s + mat, u"PRENOM"_s, u"4500000"_s);
            folder.addPayslipLine(mat,
                { u"100"_s, u"2200"_s, u"0"_s, u"4500000"_s, u"0"_s, u"0"_s, u"0"_s, QString() });
        }
        window = std::make_unique<ReportsWindow>(folder.session());
    }
    QString pdf(const QString& name) const { return folder.path(name); }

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
        EXPECT_EQ(list->currentText(), QString());
    }
    EXPECT_TRUE(p.all->isChecked());
    EXPECT_FALSE(p.range->isChecked());
    EXPECT_TRUE(window->journal().all->isChecked());
}

TEST_F(ReportsWindowTest, PayslipRangeBoxesStayExclusive)
{
    const auto& p = window->payslips();
    choose(p.from, u"0002"_s);
    EXPECT_TRUE(p.range->isChecked());
    EXPECT_FALSE(p.all->isChecked());
    choose(p.to, u"0003"_s);

    // Giving the range up goes back to every matricule and forgets the range.
    p.range->setChecked(false);
    EXPECT_TRUE(p.all->isChecked());
    EXPECT_EQ(p.from->currentText(), QString());
    EXPECT_EQ(p.to->currentText(), QString());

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
    EXPECT_EQ(p.net->text(), u"45 000.00 "_s);
}

TEST_F(ReportsWindowTest, PrintedPayslipsFollowTheRangeChosen)
{
    const auto& p = window->payslips();
    folder.dialogs.printToPdfNext(pdf(u"all.pdf"_s));
    p.print->click();
    EXPECT_EQ(pdfPages(pdf(u"all.pdf"_s)), 2);
    const QString text = pdfText(pdf(u"all.pdf"_s));
    if (!text.isEmpty()) {
        for (const QString& mat : { u"0001"_s, u"0002"_s, u"0003"_s })
            EXPECT_TRUE(text.contains(u"NOM"_s + mat + u"PRENOM"_s)) << mat.toStdString();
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
    j.show->click();
    EXPECT_EQ(folder.dialogs.lastText(), u"Sélectionnez le matricule fin ! "_s);
    EXPECT_EQ(j.journal->rowCount(), 0);

    j.all->setChecked(true);
    EXPECT_EQ(j.from->currentText(), QString());
    j.show->click();
    EXPECT_EQ(j.journal->rowCount(), 3 * 4);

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

} // namespace

// The system print dialog's "Print to file" hands back a printer writing a PDF at its own
// resolution; the documents scale to it.
TEST(PrintDialog, PrintToFileWritesThePdfThroughThePrinter)
{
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
    folder.session().setDialogs(dialogs);
    ReportsWindow window(folder.session());
    window.payslips().print->click();
    EXPECT_EQ(pdfPages(folder.path(u"printer.pdf"_s)), 2);
    const QString text = pdfText(folder.path(u"printer.pdf"_s));
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(u"NOM0003PRENOM"_s));
    }
}

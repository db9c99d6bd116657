/*
 * Tests the main window's menus, picture buttons, status line and quit action. SetUp fills a
 * ModuleRegistry with a recorder for five modules, so triggering a menu item or a button only
 * appends the module and tab asked for to opened; the window is then built over the session and
 * that registry. Dispatching through an empty registry shows a notice instead.
 */
#include "shell/main_window.h"
#include "support/test_support.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One call seen by the registry stubs; the defaulted == lets whole call lists be compared.
struct Opened {
    Module module;
    int tab;
    bool operator==(const Opened&) const = default;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.openPeriod(2023, 3);
        for (Module m : { Module::Tables, Module::Payroll, Module::Reports, Module::Annual,
                 Module::Parameters })
            registry.set(m, [this, m](Session&, int tab, QWidget*) {
                opened.push_back({ m, tab });
            });
        // Made last, so the registry already holds every handler when the window is built.
        window = std::make_unique<MainWindow>(folder.session(), registry);
    }
    QPushButton* pictureButton(const QString& tooltip)
    {
        // Buttons are found by tooltip; nullptr if none matches, which the callers check.
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->toolTip() == tooltip)
                return b;
        return nullptr;
    }

    TestFolder folder;
    ModuleRegistry registry;
    std::vector<Opened> opened;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, EveryMenuItemOpensItsWindowOnItsTab)
{
    // Each menu text with the module and tab it must open; tabs count from 0 within a module in
    // menu order.
    const std::tuple<const char16_t*, Module, int> items[] = {
        { u"Mise à jour des paramètres", Module::Tables, 0 },
        { u"Liste des rubriques", Module::Tables, 1 },
        { u"Mise à jour du personnel", Module::Tables, 2 },
        { u"Liste du personnel", Module::Tables, 3 },
        { u"Mise à jour nouvelle paye", Module::Payroll, 0 },
        { u"Calcul paye", Module::Payroll, 1 },
        { u"Bloquer/Débloquer une paye", Module::Payroll, 2 },
        { u"Importer la paye du mois précédent", Module::Payroll, 3 },
        { u"Sauvegarder la paye du mois en cours", Module::Payroll, 4 },
        { u"Bulletins de paie", Module::Reports, 0 },
        { u"Journal de paye", Module::Reports, 1 },
        { u"Etat de paye (Net à payer)", Module::Reports, 2 },
        { u"Etat récapitulatif", Module::Reports, 3 },
        { u"Etat de virement", Module::Reports, 4 },
        { u"Liste détaillée par rubrique", Module::Reports, 5 },
        { u"Etat de paye (détail)", Module::Reports, 6 },
        { u"Déclaration annuelle (DAS)", Module::Annual, 0 },
        { u"Bordereau de dépôt de la DAS", Module::Annual, 1 },
        { u"Etat récapitulatif annuel", Module::Annual, 2 },
        { u"Paramètres...", Module::Parameters, 0 },
    };
    for (const auto& [item, module, tab] : items) {
        QAction* action = window->menuAction(QString::fromUtf16(item));
        ASSERT_NE(action, nullptr) << QString::fromUtf16(item).toStdString();
        // Cleared before each trigger, so exactly one call is expected per item.
        opened.clear();
        action->trigger();
        EXPECT_EQ(opened, (std::vector<Opened> { { module, tab } }))
            << QString::fromUtf16(item).toStdString();
    }
}

TEST_F(MainWindowTest, PictureButtonsOpenTheFirstTabEvenAfterAMenuChoice)
{
    window->menuAction(u"Journal de paye"_s)->trigger();
    pictureButton(u"Bulletins de paie et journaux mensuels"_s)->click();
    // The menu asked for tab 1, yet the button must ask for tab 0: the last tab chosen is not
    // carried over.
    EXPECT_EQ(opened, (std::vector<Opened> { { Module::Reports, 1 }, { Module::Reports, 0 } }));

    const std::pair<const char16_t*, Module> buttons[] = {
        { u"Table des rubriques, table du personnel", Module::Tables },
        { u"Mise à jour et calcul de la paye mensuelle", Module::Payroll },
        { u"Bulletins de paie et journaux mensuels", Module::Reports },
        { u"Déclarations annuelles et DAS", Module::Annual },
        { u"Paramètres employeur et configurations", Module::Parameters },
    };
    int left = -1;
    for (const auto& [tooltip, module] : buttons) {
        QPushButton* button = pictureButton(QString::fromUtf16(tooltip));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), QString::fromUtf16(tooltip));
        EXPECT_EQ(button->size(), QSize(162, 75));
        // The first button sets the start; each later one must begin where the previous one ended,
        // 162 pixels on.
        EXPECT_EQ(button->x(), left < 0 ? button->x() : left); // side by side, no gap
        left = button->x() + 162;
        opened.clear();
        button->click();
        EXPECT_EQ(opened, (std::vector<Opened> { { module, 0 } }));
    }
}

TEST_F(MainWindowTest, MenuHasItsSubMenusAndEndsWithQuit)
{
    EXPECT_EQ(
        window->windowTitle(), u"Quorix v.12 (Logiciel de gestion paye du personnel - 2021)"_s);
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus,
        (QStringList { u"Tables"_s, u"Paye mensuelle"_s, u"Etats mensuels"_s,
            u"Rapports et déclarations annuels"_s, u"Paramètres et utilitaires"_s }));
    // The first top menu holds two submenus rather than plain items.
    QMenu* tables = window->menuBar()->actions().first()->menu();
    QStringList submenus;
    for (QAction* a : tables->actions())
        submenus << a->text();
    EXPECT_EQ(submenus, (QStringList { u"Table des rubriques"_s, u"Table du personnel"_s }));
    // The last menu holds the parameters item, a separator and the quit action, in that order.
    const QList<QAction*> last = window->menuBar()->actions().last()->menu()->actions();
    ASSERT_EQ(last.size(), 3);
    EXPECT_EQ(last[0]->text(), u"Paramètres..."_s);
    EXPECT_TRUE(last[1]->isSeparator());
    EXPECT_EQ(last[2], window->quitAction());
    EXPECT_EQ(last[2]->text(), u"Quitter"_s);
}

TEST_F(MainWindowTest, QuitClosesAtOnceWithoutQuestion)
{
    window->show();
    // Quit hides the window at once with no confirmation dialog.
    window->quitAction()->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(folder.dialogs.entries().empty());
}

TEST_F(MainWindowTest, TheStatusLineShowsTheCompanyAndPeriodAndFollowsTheParameters)
{
    QLabel* line = window->statusLine();
    EXPECT_EQ(line->text(),
        u"SARL ABC — PAYE DU MOIS DE: MARS 2023 — Nbre de jours ouvrables: 22 — Nbre "
        u"d'heures: 190"_s);
    EXPECT_EQ(line->accessibleName(), u"Ligne d'état"_s);
    // The parameters window changes the employer in memory; the line follows once it closes.
    registry.set(Module::Parameters,
        [](Session& session, int, QWidget*) { session.employer.company = u"EURL BETA"_s; });
    window->menuAction(u"Paramètres..."_s)->trigger();
    EXPECT_TRUE(line->text().startsWith(u"EURL BETA — PAYE DU MOIS DE: MARS 2023"_s))
        << line->text().toStdString();
}

TEST(ModuleRegistry, AModuleNotYetInstalledIsAnnounced)
{
    TestFolder folder;
    ModuleRegistry empty;
    // Any module missing from the registry leads to the not-available notice; no parent widget is
    // needed.
    dispatchModule(folder.session(), empty, Module::Annual, 2, nullptr);
    EXPECT_EQ(
        folder.dialogs.lastText(), u"Ce module n'est pas encore disponible dans cette version."_s);
}

} // namespace

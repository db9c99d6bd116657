/*
 * Builds the main window from menuEntries and pictureButtons and sends every command through
 * ModuleRegistry: each menu item and picture button captures its module and tab, open passes them
 * to the registered opener, then the status line is rebuilt from the session. A module with no
 * opener gets a message through the Dialogs seam instead of a window.
 */
#include "main_window.h"

#include "dialogs.h"
#include "session.h"
#include "ui_fonts.h"
#include "widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

using namespace Qt::StringLiterals;

void ModuleRegistry::open(Module module, Session& session, int tab, QWidget* parent) const
{
    // Looked up by module, so tests can register recorders only for the modules they drive.
    const auto it = m_openers.find(module);
    if (it == m_openers.end()) {
        session.dialogs().message(
            u"Quorix"_s, u"Ce module n'est pas encore disponible dans cette version."_s);
        return;
    }
    it->second(session, tab, parent);
}

void dispatchModule(
    Session& session, const ModuleRegistry& registry, Module module, int tab, QWidget* parent)
{
    registry.open(module, session, tab, parent);
}

MainWindow::MainWindow(Session& session, const ModuleRegistry& registry)
    : m_session(session), m_registry(registry)
{
    const QString title = u"Quorix v.12 (Logiciel de gestion paye du personnel - 2021)"_s;
    setWindowTitle(title);
    setAccessibleName(title);
    setWindowIcon(QIcon(u":/pictures/icon.png"_s));
    LoadUiFonts();
    buildMenu();
    buildPictures();
    m_statusLine = named(new QLabel(statusLineText(session)), u"Ligne d'état"_s);
    statusBar()->addPermanentWidget(m_statusLine, 1);
    // Sized to the desktop too, for desktops without a window manager to maximise it.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(desktop);
    setWindowState(Qt::WindowMaximized);
}

void MainWindow::buildMenu()
{
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    QString menuTitle;
    QString submenuTitle;
    for (const MenuEntry& entry : menuEntries()) {
        // A new top menu starts whenever the menu title differs from the previous entry, and the
        // submenu is reset with it; entries of one menu must therefore be adjacent, or a second
        // menu with the same title is added.
        if (entry.menu != menuTitle) {
            menuTitle = entry.menu;
            menu = menuBar()->addMenu(menuTitle);
            menu->setAccessibleName(menuTitle);
            submenu = nullptr;
            submenuTitle.clear();
        }
        QMenu* target = menu;
        if (!entry.submenu.isEmpty()) {
            // A submenu is likewise created when its title changes within the menu; entries
            // without one go straight into the top menu. Example: the four Tables entries give one
            // "Tables" menu with two submenus of two items each.
            if (entry.submenu != submenuTitle) {
                submenuTitle = entry.submenu;
                submenu = menu->addMenu(submenuTitle);
                submenu->setAccessibleName(submenuTitle);
            }
            target = submenu;
        }
        QAction* action = target->addAction(entry.item);
        // Module and tab are copied into locals so the lambda captures values rather than the
        // loop's entry.
        const Module module = entry.module;
        const int tab = entry.tab;
        connect(action, &QAction::triggered, this, [this, module, tab] { open(module, tab); });
        // Keyed by caption for menuAction; a repeated caption would keep only the last action.
        m_actions[entry.item] = action;
    }
    // The separator and "Quitter" go at the end of the last menu built, which with the current
    // table is "Paramètres et utilitaires".
    menu->addSeparator();
    m_quit = menu->addAction(u"Quitter"_s);
    connect(m_quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildPictures()
{
    auto* central = new QWidget(this);
    ::setBackground(central, rgb(255, 255, 255));
    setCentralWidget(central);

    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPixmap banner(u":/pictures/main_banner.png"_s);
    auto* bannerLabel = new QLabel(central);
    bannerLabel->setPixmap(banner);
    bannerLabel->setAccessibleName(u"Quorix"_s);
    // The banner is centred on the desktop width, 50 pixels from the top.
    bannerLabel->setGeometry(
        (desktop.width() - banner.width()) / 2, 50, banner.width(), banner.height());

    const auto& buttons = pictureButtons();
    constexpr int width = 162;
    constexpr int height = 75;
    // Example: five buttons of 162 give a row of 810 pixels; on a 1920-wide desktop left is (1920
    // - 810) / 2 = 555, and the row sits right under the banner.
    const int rowWidth = width * int(buttons.size());
    const int left = (desktop.width() - rowWidth) / 2;
    const int top = 50 + banner.height();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const PictureButton& b = buttons[i];
        auto* button = new QPushButton(central);
        button->setIcon(QIcon(b.picture));
        button->setIconSize(QSize(width, height));
        button->setFlat(true);
        button->setStyleSheet(u"QPushButton { border: none; padding: 0; }"_s);
        button->setGeometry(left + int(i) * width, top, width, height);
        button->setToolTip(b.tooltip);
        button->setAccessibleName(b.tooltip);
        const Module module = b.module;
        // Picture buttons always open their module on tab 0.
        connect(button, &QPushButton::clicked, this, [this, module] { open(module, 0); });
    }
}

void MainWindow::open(Module module, int tab)
{
    dispatchModule(m_session, m_registry, module, tab, this);
    // Runs only after the opener returns, so the line shows the session as the module window left
    // it.
    m_statusLine->setText(statusLineText(m_session));
}

QAction* MainWindow::menuAction(const QString& item) const
{
    const auto it = m_actions.find(item);
    return it == m_actions.end() ? nullptr : it->second;
}

#pragma once

#include "menu.h"

#include <QMainWindow>
#include <functional>
#include <map>

class QLabel;
class Session;

// Which function opens each module window. main() registers the windows; tests register
// recorders. Each opener shows its window on the tab it is given and returns when it closes.
class ModuleRegistry {
public:
    using Opener = std::function<void(Session&, int tab, QWidget* parent)>;
    void set(Module module, Opener opener) { m_openers[module] = std::move(opener); }
    bool has(Module module) const { return m_openers.count(module) != 0; }
    void open(Module module, Session& session, int tab, QWidget* parent) const;

private:
    std::map<Module, Opener> m_openers;
};

// Opens the module window on the tab a menu item asks for (0 for the picture buttons).
void dispatchModule(
    Session& session, const ModuleRegistry& registry, Module module, int tab, QWidget* parent);

// The maximised main window: menu, banner and the five picture buttons. It does no work
// itself; every command opens a module window through the registry.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& session, const ModuleRegistry& registry);

    // The menu action of an item caption, for tests and accessibility clients.
    QAction* menuAction(const QString& item) const;
    QAction* quitAction() const { return m_quit; }
    // The status line: company, period, working days and hours.
    QLabel* statusLine() const { return m_statusLine; }

private:
    void buildMenu();
    void buildPictures();
    // Opens the module window, then shows the employer values it may have changed.
    void open(Module module, int tab);

    Session& m_session;
    const ModuleRegistry& m_registry;
    std::map<QString, QAction*> m_actions;
    QAction* m_quit = nullptr;
    QLabel* m_statusLine = nullptr;
};

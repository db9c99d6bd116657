/*
 * Builds the full-screen frame of a module: a tab panel sized from the primary screen's free area,
 * with a status line under it. Callers add working pages with addTab, then one closing tab with
 * addCloseTab, and finally call run. Selecting the closing tab rejects the dialog, which ends the
 * event loop that run opened. run picks its starting tab with signals blocked, so asking for the
 * closing tab returns Rejected without showing the window.
 */
#include "module_window.h"

#include "session.h"
#include "ui_fonts.h"
#include "widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ModuleWindow::ModuleWindow(Session& session, const QString& title, Rgb background, QWidget* parent)
    : QDialog(parent), m_session(session)
{
    LoadUiFonts();
    setWindowTitle(title);
    setAccessibleName(title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    ::setBackground(this, background);

    // The available geometry leaves out task bars. On a 1920x1040 area the tabs take 1870x940 at
    // 10,10, so their bottom() is 949 and the status line starts at y 957.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    resize(desktop.size());
    move(desktop.topLeft());

    m_tabs = new QTabWidget(this);
    m_tabs->setGeometry(10, 10, desktop.width() - 50, desktop.height() - 100);
    m_tabs->tabBar()->setFont(uiFont(1));
    m_statusLine = named(new QLabel(statusLineText(session), this), u"Ligne d'état"_s);
    m_statusLine->setGeometry(10, m_tabs->geometry().bottom() + 8, m_tabs->width(), 24);
    // The index is -1 when the panel loses its last tab, and m_closeTab stays -1 until
    // addCloseTab, so nothing rejects before the closing tab exists.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index == m_closeTab)
            reject();
    });
}

int ModuleWindow::addTab(QWidget* page, const QString& caption)
{
    // A dialog's buttons take Enter by default; in a module window Enter belongs to the
    // forms, and presses a button only where the page made it the default one.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        // A button that the page already made default keeps its auto-default, so Enter still
        // presses it.
        if (!button->isDefault())
            button->setAutoDefault(false);
    }
    page->setAccessibleName(caption.trimmed());
    page->setAutoFillBackground(true);
    return m_tabs->addTab(page, caption);
}

void ModuleWindow::addCloseTab(const QString& caption)
{
    auto* page = new QWidget;
    page->setAccessibleName(caption.trimmed());
    // Blocking currentChanged keeps this insertion from reaching any listener, for example when
    // the tab becomes current on an empty panel.
    const QSignalBlocker block(m_tabs);
    m_closeTab = m_tabs->addTab(page, caption);
}

void ModuleWindow::refreshStatusLine()
{
    m_statusLine->setText(statusLineText(m_session));
}

int ModuleWindow::run(int tab)
{
    {
        const QSignalBlocker block(m_tabs);
        // An index outside the tabs falls back to the first one: run(7) on three tabs opens tab 0.
        // The signal is blocked here so the lambda cannot reject before exec; the check below
        // handles that case instead.
        m_tabs->setCurrentIndex(tab >= 0 && tab < m_tabs->count() ? tab : 0);
    }
    // The requested tab may itself be the closing one.
    if (m_tabs->currentIndex() == m_closeTab)
        return QDialog::Rejected;
    // Maximising adds to the desktop-sized resize, so the window also gets the system's maximised
    // state.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

QLabel* ModuleWindow::addTitle(QVBoxLayout* layout, const QString& title)
{
    auto* label = new QLabel(title);
    label->setFont(uiFont(2));
    label->setAccessibleName(title);
    layout->addWidget(label);
    return label;
}

QLabel* ModuleWindow::addPeriodLine(QVBoxLayout* layout, const Session& session)
{
    auto* label = new QLabel(periodLine(session));
    label->setFont(uiFont(5));
    // The accessible name is copied from the period text once, when the label is built.
    label->setAccessibleName(label->text());
    layout->addWidget(label);
    return label;
}

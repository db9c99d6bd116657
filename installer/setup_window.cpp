/*
 * Builds the setup window and ties it to the Installer. The Install button normalises the
 * destination field and passes it to Installer::install, with the window itself as the
 * InstallView, which calls back setWorking, showStatus and showProgress while it copies.
 * setWorking also keeps m_working, which closeEvent consults to refuse closing mid-copy. After a
 * completed installation the field is cleared and the window closes; any other outcome leaves it
 * open for another try.
 */
#include "setup_window.h"

#include "setup_dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The palette is copied from the label and only WindowText is changed, so its other colour roles
// stay as they were.
void setLook(QLabel* label, const QString& family, int points, const QColor& colour)
{
    QFont font(family);
    font.setPointSize(points);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Returns the same widget, so it can be built, named and stored in one expression.
template <typename W> W* named(W* widget, const QString& caption)
{
    widget->setAccessibleName(caption);
    return widget;
}

} // namespace

SetupWindow::SetupWindow(Installer& installer, SetupDialogs& dialogs, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_installer(installer), m_dialogs(dialogs)
{
    setWindowTitle(setupTitle);
    setAccessibleName(setupTitle);
    setFixedSize(607, 430);

    auto* banner = new QLabel;
    banner->setPixmap(QPixmap(u":/setup/setup_banner.png"_s));
    // Same width as the fixed window, so the banner spans it edge to edge.
    banner->setFixedSize(607, 163);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    const QString caption = u"Dossier d'installation:"_s;
    m_destination = named(new QLineEdit(defaultDestination()), caption);
    auto* label = new QLabel(caption);
    label->setBuddy(m_destination);
    m_choose = named(
        new QPushButton(u"Choisir un autre dossier..."_s), u"Choisir un autre dossier..."_s);
    m_install = named(new QPushButton(u"Installer"_s), u"Installer"_s);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    m_progress = named(new QProgressBar, u"Progression"_s);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_message = named(new QLabel(setupBannerText), u"Message"_s);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    setLook(m_message, u"Calibri"_s, 12, QColor(58, 68, 197));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_progress);
    frameLayout->addWidget(m_message, 1);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(m_destination, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_choose);
    buttons->addWidget(m_install);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 14);
    body->setSpacing(10);
    body->addLayout(field);
    body->addLayout(buttons);
    body->addWidget(frame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner);
    layout->addWidget(rule);
    layout->addLayout(body, 1);

    connect(m_choose, &QPushButton::clicked, this, &SetupWindow::chooseFolder);
    connect(m_install, &QPushButton::clicked, this, &SetupWindow::install);

    // rect() is already 607 by 430 here because the size was fixed above; with no primary screen
    // the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SetupWindow::setWorking(bool working)
{
    m_working = working;
    m_choose->setEnabled(!working);
    m_install->setEnabled(!working);
    // Only the working style is applied here; setWorking(false) leaves that font and colour in
    // place.
    if (working)
        setLook(m_message, u"Trebuchet MS"_s, 9, QColor(150, 97, 160));
}

void SetupWindow::showStatus(const QString& text)
{
    m_message->setText(text);
    // install runs inside the button's slot without returning to the event loop, so the label is
    // repainted at once rather than waiting for a queued update.
    m_message->repaint();
}

void SetupWindow::showProgress(int value)
{
    m_progress->setValue(value);
    // Repainted at once for the same reason as the message line.
    m_progress->repaint();
}

void SetupWindow::closeEvent(QCloseEvent* event)
{
    // No command is taken while files are being copied.
    if (m_working)
        event->ignore();
    else
        event->accept();
}

void SetupWindow::chooseFolder()
{
    const QString folder = m_dialogs.chooseFolder(u"Sélectionnez un dossier de destination..."_s);
    // An empty result means the picker was cancelled, so the field keeps its text.
    if (!folder.isEmpty())
        m_destination->setText(NormaliseDestination(folder));
}

void SetupWindow::install()
{
    // Normalised again because the field may have been typed into; writing it back shows the
    // folder actually used, e.g. "/home/x/Apps" becomes "/home/x/Apps/Quorix".
    const QString destination = NormaliseDestination(m_destination->text());
    m_destination->setText(destination);
    // On Declined or Failed the window stays open.
    if (m_installer.install(destination, *this) != Installer::Outcome::Installed)
        return;
    m_destination->clear();
    // m_working has to be false before close(), otherwise closeEvent would ignore the close.
    setWorking(false);
    close();
}

/*
 * Drives the setup window through its widgets. Each test builds an Installer on
 * SetupPlaces::current() with recording dialogs and shows a SetupWindow over it. Controls are
 * found by accessible name, so the tests do not depend on the layout. The cases cover the opening
 * texts, the folder picker when a folder is chosen and when it is cancelled, a successful install
 * that hides the window, and a failed one that leaves the window usable.
 */
#include "setup_fixture.h"
#include "setup_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Window : public SetupFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the installer is built only after HOME and the current
        // directory point at the temporary folders.
        SetupFixture::SetUp();
        installer.emplace(
            SetupPlaces::current(), dialogs, files, [](int) {}, 7);
        window.emplace(*installer, dialogs);
        window->show();
    }

    // Returns the first child of type W whose accessible name matches; when none matches it
    // records a non-fatal failure and returns nullptr.
    template <typename W> W* control(const QString& name)
    {
        for (W* widget : window->findChildren<W*>())
            if (widget->accessibleName() == name)
                return widget;
        ADD_FAILURE() << "no control " << name.toStdString();
        return nullptr;
    }
    QLineEdit* field() { return control<QLineEdit>(u"Dossier d'installation:"_s); }
    QPushButton* chooseButton() { return control<QPushButton>(u"Choisir un autre dossier..."_s); }
    QPushButton* installButton() { return control<QPushButton>(u"Installer"_s); }

    RecordingSetupDialogs dialogs;
    FileOperations files;
    std::optional<Installer> installer;
    // Members are destroyed in reverse order, so the window goes before the installer it was built
    // on.
    std::optional<SetupWindow> window;
};

TEST_F(Window, OpensOnTheHomeFolderWithTheBannerText)
{
    EXPECT_EQ(window->windowTitle(),
        u"Installation du logiciel Quorix - Gestion paye du personnel V.21 (2021)"_s);
    EXPECT_EQ(window->size(), QSize(607, 430));
    EXPECT_EQ(field()->text(), home() + u"/Quorix"_s);
    EXPECT_EQ(control<QLabel>(u"Message"_s)->text(),
        u"INSTALLATION DU LOGICIEL Quorix - Gestion paye du personnel V.21 (2021)"_s);
}

TEST_F(Window, ChosenFolderIsNormalisedAndACancelledPickerChangesNothing)
{
    // The scripted folder ends in a slash; the field shows it without the slash and with Quorix
    // appended.
    dialogs.chooseNext(u"/srv/Apps/"_s);
    QTest::mouseClick(chooseButton(), Qt::LeftButton);
    EXPECT_EQ(field()->text(), u"/srv/Apps/Quorix"_s);
    ASSERT_EQ(dialogs.entries().size(), 1u);
    EXPECT_EQ(dialogs.entries()[0].title, u"Sélectionnez un dossier de destination..."_s);

    QTest::mouseClick(chooseButton(), Qt::LeftButton); // nothing scripted: cancelled
    EXPECT_EQ(field()->text(), u"/srv/Apps/Quorix"_s);
}

TEST_F(Window, InstallerNormalisesTheFieldInstallsAndEnds)
{
    // The trailing slash tests normalisation on the install path as well; the files are expected
    // under home()/Quorix.
    field()->setText(home() + u'/');
    QTest::mouseClick(installButton(), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(home() + u"/Quorix/fref.db"_s));
    EXPECT_EQ(dialogs.texts().back(), u"Installation terminée!"_s);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Window, AFailedInstallationGivesTheWindowBack)
{
    // A parent folder that does not exist makes the install fail; the field still shows the
    // normalised path with Quorix appended.
    field()->setText(home() + u"/absent/"_s);
    QTest::mouseClick(installButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.entries().back().title, u"Erreur"_s);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(installButton()->isEnabled());
    EXPECT_TRUE(chooseButton()->isEnabled());
    EXPECT_EQ(field()->text(), home() + u"/absent/Quorix"_s);
}

} // namespace

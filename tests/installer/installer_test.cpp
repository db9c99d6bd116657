/*
 * Tests NormaliseDestination and the Installer, which copies the delivered data folder into a
 * destination, records that destination in PathFile.txt under the work folder, and writes a
 * desktop launcher. The Install fixture runs each installation with recording dialogs, a view that
 * logs working state, statuses and progress values in call order, and FaultyFiles. FaultyFiles can
 * fake the free space or fail the copy of one named file. Answers to the installer's questions are
 * queued with answerNext before install runs. The cases cover a fresh install, an existing folder
 * answered Yes or otherwise, relative and spaced paths, failures, a missing or empty data folder,
 * and a desktop that cannot be written.
 */
#include "setup_fixture.h"

#include <QStorageInfo>

using namespace Qt::StringLiterals;
using Answer = SetupDialogs::Answer;

namespace {

TEST(NormaliseDestination, AppendsTheProductNameUnlessTheFolderEndsWithIt)
{
    // A trailing slash is dropped before "Quorix" is appended, an empty or root choice gives
    // "/Quorix", and "MonQuorix" already ends with the name, so it is kept.
    const std::pair<QString, QString> cases[] = {
        { u"/home/ali/Apps"_s, u"/home/ali/Apps/Quorix"_s },
        { u"/home/ali/Apps/"_s, u"/home/ali/Apps/Quorix"_s },
        { u"/home/ali/Apps/Quorix"_s, u"/home/ali/Apps/Quorix"_s },
        // The comparison is case-sensitive and only looks at the last characters.
        { u"/home/ali/quorix"_s, u"/home/ali/quorix/Quorix"_s },
        { u"/srv/MonQuorix"_s, u"/srv/MonQuorix"_s },
        { u"/"_s, u"/Quorix"_s },
        { u""_s, u"/Quorix"_s },
        { u"Apps"_s, u"Apps/Quorix"_s },
    };
    for (const auto& [chosen, destination] : cases)
        EXPECT_EQ(NormaliseDestination(chosen), destination) << chosen.toStdString();
}

// What the window would show, in order.
struct RecordingView : InstallView {
    // Each override appends what it receives, so the tests compare whole sequences in order.
    void setWorking(bool working) override { workingChanges.push_back(working); }
    void showStatus(const QString& text) override { statuses.push_back(text); }
    void showProgress(int value) override { values.push_back(value); }

    std::vector<bool> workingChanges;
    std::vector<QString> statuses;
    std::vector<int> values;
};

// The real file operations, with a disk of a given free space or a file that fails to copy.
struct FaultyFiles : FileOperations {
    // A set value replaces the real volume's free space, even when it is zero; an unset one falls
    // back to the real query.
    std::optional<qint64> freeBytes(const QString& folder) const override
    {
        return free ? free : FileOperations::freeBytes(folder);
    }
    bool copyFile(const QString& from, const QString& to) const override
    {
        // A file with the failing name fails without calling the real copy, wherever it sits in
        // the tree.
        return QFileInfo(from).fileName() != failing && FileOperations::copyFile(from, to);
    }
    std::optional<qint64> free;
    QString failing;
};

class Install : public SetupFixture {
protected:
    Installer::Outcome install(const QString& destination)
    {
        // Each call builds its own Installer, but dialogs, files and view are fixture members, so
        // their records accumulate across calls until a test resets them.
        Installer installer(
            SetupPlaces::current(), dialogs, files, [](int) {}, 7);
        return installer.install(destination, view);
    }

    QString destination() const { return home() + u"/Quorix"_s; }
    QString pathFile() const { return work() + u"/PathFile.txt"_s; }
    QString launcher() const { return desktop() + u"/Quorix.desktop"_s; }

    QStringList launcherLines() const
    {
        return QString::fromUtf8(readFile(launcher())).split(u'\n', Qt::SkipEmptyParts);
    }

    // The total size of the delivered files' contents: the free space the disk tests treat as just
    // enough.
    static qint64 deliveredSize()
    {
        qint64 total = 0;
        for (const auto& file : deliveredFiles())
            total += file.second.size();
        return total;
    }

    void expectDeliveredFilesIn(const QString& folder)
    {
        for (const auto& [name, content] : deliveredFiles())
            EXPECT_EQ(readFile(folder + u'/' + name), content) << name.toStdString();
    }

    RecordingSetupDialogs dialogs;
    FaultyFiles files;
    RecordingView view;
};

TEST_F(Install, CopiesEveryFileRecordsTheDestinationAndWritesAnExecutableLauncher)
{
    ASSERT_EQ(install(destination()), Installer::Outcome::Installed);

    // The destination mirrors the data folder's tree, and each delivered file's content matches.
    EXPECT_EQ(filesUnder(destination()), filesUnder(dataFile()));
    expectDeliveredFilesIn(destination());
    EXPECT_TRUE(QFileInfo(destination() + u"/Quorix"_s).isExecutable());

    // PathFile.txt holds the destination followed by CRLF, in UTF-8.
    EXPECT_EQ(readFile(pathFile()), (destination() + u"\r\n"_s).toUtf8());

    ASSERT_TRUE(QFileInfo::exists(launcher()));
    const QStringList lines = launcherLines();
    EXPECT_EQ(lines.value(0), u"[Desktop Entry]"_s);
    for (const QString& line : { u"Type=Application"_s, u"Name=Quorix"_s,
             u"Comment=Logiciel de gestion paye du personnel"_s,
             u"Exec="_s + destination() + u"/Quorix"_s, u"Path="_s + destination(),
             u"Icon="_s + destination() + u"/quorix.png"_s })
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    const QFileDevice::Permissions permissions = QFile::permissions(launcher());
    EXPECT_TRUE(permissions.testFlag(QFileDevice::ExeOwner));

    // No question on a new folder; the one message is the last one.
    ASSERT_EQ(dialogs.entries().size(), 1u);
    EXPECT_EQ(dialogs.entries()[0].title, QString());
    EXPECT_EQ(dialogs.entries()[0].text, u"Installation terminée!"_s);

    // One "Copie du fichier" status per top-level entry of the data folder, with the modele folder
    // as a single entry; the final empty status clears the line.
    const std::vector<QString> statuses {
        u"Vérification de l'espace disque disponible ..."_s,
        u"Installation en cours..."_s,
        u"Copie du fichier Quorix"_s,
        u"Copie du fichier fref.db"_s,
        u"Copie du fichier modele"_s,
        u"Copie du fichier quorix.png"_s,
        u"Mise à jour des fichiers de configuration.."_s,
        u"Création des icônes.."_s,
        u"Enregistrement des paramètres .."_s,
        QString(),
    };
    EXPECT_EQ(view.statuses, statuses);
    // On success, working is switched on once and never back off.
    EXPECT_EQ(view.workingChanges, std::vector<bool> { true });
    // Progress never goes back and ends at 100.
    EXPECT_TRUE(std::is_sorted(view.values.begin(), view.values.end()));
    EXPECT_EQ(view.values.back(), 100);
}

TEST_F(Install, LauncherQuotesAProgramPathWithASpace)
{
    const QString folder = home() + u"/Mes logiciels/Quorix"_s;
    ASSERT_TRUE(QDir().mkpath(home() + u"/Mes logiciels"_s));
    ASSERT_EQ(install(folder), Installer::Outcome::Installed);
    const QStringList lines = launcherLines();
    // With a space in the path, Exec quotes the program, but Path stays unquoted.
    EXPECT_TRUE(lines.contains(u"Exec=\""_s + folder + u"/Quorix\""_s))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"Path="_s + folder));
}

TEST_F(Install, RelativeDestinationIsTakenFromTheCurrentDirectory)
{
    ASSERT_EQ(install(u"Quorix"_s), Installer::Outcome::Installed);
    expectDeliveredFilesIn(work() + u"/Quorix"_s);
    EXPECT_EQ(readFile(pathFile()), (work() + u"/Quorix\r\n"_s).toUtf8());
    EXPECT_TRUE(launcherLines().contains(u"Path="_s + work() + u"/Quorix"_s));
}

TEST_F(Install, OverAnExistingInstallationAfterYesReplacesDeliveredFilesAndKeepsTheOthers)
{
    // An existing fref.db makes the destination an existing folder, which brings up the "Dossier
    // existant" question.
    writeFile(destination() + u"/fref.db"_s, "periods of the company");
    // Read-only files on both sides: the delivered one and the one it replaces.
    const QString template_ = u"/modele/mois/bul.db"_s;
    // The source bul.db is read-only and the copy it replaces is read-only to its owner; after the
    // install, the replaced file must be writable by its owner.
    QFile::setPermissions(dataFile() + template_, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    writeFile(destination() + template_, "old template");
    QFile::setPermissions(destination() + template_, QFileDevice::ReadOwner);
    // Files that are not in the delivered set must survive the install.
    writeFile(destination() + u"/2026/M03/pers.db"_s, "employees");
    writeFile(destination() + u"/notes.txt"_s, "keep me");

    dialogs.answerNext(Answer::Yes);
    ASSERT_EQ(install(destination()), Installer::Outcome::Installed);

    ASSERT_FALSE(dialogs.entries().empty());
    EXPECT_EQ(dialogs.entries()[0].title, u"Dossier existant"_s);
    EXPECT_EQ(dialogs.entries()[0].text,
        u"ATTENTION, le dossier ("_s + destination()
            + u") existe, s'il contient des fichiers ils seront écrasés. Voulez-vous continuer?"_s);
    expectDeliveredFilesIn(destination());
    EXPECT_TRUE(QFile::permissions(destination() + template_).testFlag(QFileDevice::WriteOwner));
    EXPECT_EQ(readFile(destination() + u"/2026/M03/pers.db"_s), "employees");
    EXPECT_EQ(readFile(destination() + u"/notes.txt"_s), "keep me");
    EXPECT_EQ(dialogs.texts().back(), u"Installation terminée!"_s);
}

TEST_F(Install, AnyAnswerButYesInstallsNothing)
{
    writeFile(destination() + u"/fref.db"_s, "periods of the company");
    // No and Cancel each decline, and each call asks once, hence the two recorded entries.
    for (const Answer answer : { Answer::No, Answer::Cancel }) {
        dialogs.answerNext(answer);
        EXPECT_EQ(install(destination()), Installer::Outcome::Declined);
    }
    // A declined install leaves the folder holding only its original file.
    EXPECT_EQ(filesUnder(destination()), QSet<QString> { u"fref.db"_s });
    EXPECT_EQ(readFile(destination() + u"/fref.db"_s), "periods of the company");
    EXPECT_FALSE(QFileInfo::exists(pathFile()));
    EXPECT_FALSE(QFileInfo::exists(launcher()));
    EXPECT_EQ(dialogs.entries().size(), 2u); // the two questions, nothing else
    EXPECT_TRUE(view.workingChanges.empty());
}

// Each failure is said, nothing is recorded, and the window is given back to the user.
TEST_F(Install, FailuresAreReportedInsteadOfSuccess)
{
    writeFile(home() + u"/a file"_s, "not a folder");
    // The message is matched as a prefix, because the disk-space message goes on with sizes.
    struct Case {
        const char* what;
        QString destination;
        std::optional<qint64> free;
        QString failing;
        QString message; // the whole text, or its beginning when the sizes follow
    };
    const Case cases[] = {
        { "parent is a file", home() + u"/a file/Quorix"_s, {}, {},
            u"Le dossier d'installation ("_s + home()
                + u"/a file/Quorix) n'a pas pu être créé."_s },
        { "parent missing", home() + u"/absent/Quorix"_s, {}, {},
            u"Le dossier d'installation ("_s + home()
                + u"/absent/Quorix) n'a pas pu être créé."_s },
        { "disk one byte short", destination(), deliveredSize() - 1, {},
            u"Espace disque insuffisant pour installer dans "_s + destination() + u" : "_s },
        { "copy fails", destination(), {}, u"bul.db"_s,
            u"Des fichiers n'ont pas pu être copiés dans "_s + destination()
                + u" :\nmodele/mois/bul.db"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no destination, fresh dialogs and view, and its own fake free
        // space and failing file.
        QDir(destination()).removeRecursively();
        dialogs = {};
        view = {};
        files.free = c.free;
        files.failing = c.failing;

        EXPECT_EQ(install(c.destination), Installer::Outcome::Failed);
        ASSERT_EQ(dialogs.entries().size(), 1u);
        EXPECT_EQ(dialogs.entries()[0].title, u"Erreur"_s);
        EXPECT_TRUE(dialogs.entries()[0].text.startsWith(c.message))
            << dialogs.entries()[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pathFile()));
        EXPECT_FALSE(QFileInfo::exists(launcher()));
        // A failure switches working on and then off, and sets progress back to 0.
        EXPECT_EQ(view.workingChanges, (std::vector<bool> { true, false }));
        EXPECT_EQ(view.values.back(), 0);
    }
    // A short disk is refused before anything is written; exactly enough room is enough.
    QDir(destination()).removeRecursively();
    files.failing.clear();
    files.free = deliveredSize() - 1;
    install(destination());
    EXPECT_FALSE(QFileInfo::exists(destination()));
    files.free = deliveredSize();
    EXPECT_EQ(install(destination()), Installer::Outcome::Installed);
}

TEST_F(Install, MissingDataFileIsReported)
{
    // Without the data folder the install fails before creating the destination, with that single
    // message.
    ASSERT_TRUE(QDir(dataFile()).removeRecursively());
    EXPECT_EQ(install(destination()), Installer::Outcome::Failed);
    EXPECT_EQ(dialogs.texts(),
        std::vector<QString> {
            u"Le dossier des fichiers à installer ("_s + dataFile() + u") est introuvable."_s });
    EXPECT_FALSE(QFileInfo::exists(destination()));
}

TEST_F(Install, LauncherThatCannotBeWrittenIsReportedAndTheInstallationEnds)
{
    // A plain file where the desktop folder should be prevents the launcher; this is reported, but
    // the outcome stays Installed and the files are in place.
    writeFile(desktop(), "a file where the desktop folder should be");
    ASSERT_EQ(install(destination()), Installer::Outcome::Installed);
    ASSERT_EQ(dialogs.entries().size(), 2u);
    EXPECT_EQ(dialogs.entries()[0].title, u"Erreur"_s);
    EXPECT_EQ(dialogs.entries()[0].text, u"Le raccourci n'a pas pu être créé"_s);
    EXPECT_EQ(dialogs.entries()[1].text, u"Installation terminée!"_s);
    expectDeliveredFilesIn(destination());
}

TEST_F(Install, EmptyDataFileMakesAnEmptyDestination)
{
    // An empty data folder still installs: the destination is created, nothing is copied and no
    // copy status is shown, and the launcher is still written.
    ASSERT_TRUE(QDir(dataFile()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dataFile()));
    ASSERT_EQ(install(destination()), Installer::Outcome::Installed);
    EXPECT_TRUE(QFileInfo(destination()).isDir());
    EXPECT_TRUE(filesUnder(destination()).isEmpty());
    for (const QString& status : view.statuses)
        EXPECT_FALSE(status.startsWith(u"Copie du fichier"_s)) << status.toStdString();
    EXPECT_TRUE(launcherLines().contains(u"Exec="_s + destination() + u"/Quorix"_s));
}

TEST_F(Install, FreeSpaceIsThatOfTheVolumeOfTheNearestExistingFolder)
{
    // The path's folders do not exist yet, so the free space measured is that of home's volume,
    // compared within 64 MiB.
    const std::optional<qint64> free
        = FileOperations().freeBytes(home() + u"/not/yet/made/Quorix"_s);
    ASSERT_TRUE(free.has_value());
    const qint64 volume = QStorageInfo(home()).bytesAvailable();
    // Other programs write on the same disk meanwhile.
    EXPECT_NEAR(double(*free), double(volume), 64.0 * 1024 * 1024);
}

} // namespace

/*
 * Tests the month transfer and the year backup against a scratch folder. Each test opens a period
 * through TestFolder and seeds stores or neighbouring month folders. It then calls
 * copyPreviousMonth or backupYearFolder with a SilentProgress and checks the returned flag, the
 * recorded dialogs, the progress reached and the rows left in the session's stores. writeMonth
 * builds a whole earlier month, and contentOf hashes a folder so a test can show that folder was
 * not touched.
 */
#include "payroll/month_files.h"
#include "shell/progress.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds an employee row in which only the matricule and the name vary; the other fields are fixed
// filler that no test reads back.
QStringList employee(const QString& mat, const QString& nom)
{
    return { mat, nom, u"ALI"_s, QString(), u"x"_s, u"CHLEF"_s, u"x"_s, u"x"_s, u"x"_s, u"0"_s,
        QString(), QString(), QString(), u"P"_s, u"C"_s, u"0"_s, u"1"_s, u"M"_s, QString(),
        QString(), u"3000000"_s, u"E"_s };
}

// Hashes of every file of a folder, to tell it was left alone.
std::map<QString, QByteArray> contentOf(const QString& folder)
{
    // A std::map compares key by key with ==, so two snapshots of the same untouched folder are
    // equal.
    std::map<QString, QByteArray> hashes;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function returning a
        // value; a file that fails to open is then hashed as empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        hashes[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return hashes;
}

class MonthFilesTest : public ::testing::Test {
protected:
    Session& session() { return folder.session(); }
    // A month folder written beside the open one, with one employee and his pay.
    void writeMonth(int month, const QString& mat)
    {
        QString error;
        ASSERT_TRUE(datagen::writePeriod(folder.root(), 2023, month, 22, 190, &error));
        ASSERT_TRUE(datagen::addEmployees(
            folder.root(), 2023, month, { employee(mat, u"NOM"_s + mat) }, &error));
        // One element each for rubrics 100 and 300, the two rows the March test expects to find in
        // Fpaye after the transfer.
        ASSERT_TRUE(datagen::addElements(folder.root(), 2023, month,
            { { mat, 100, u"2200"_s, u"0"_s, u"0"_s, {} },
                { mat, 300, u"0"_s, u"900"_s, u"0"_s, {} } },
            &error));
        // bul.db is filled by raw SQL, and the generator's error text is streamed out if the
        // insert fails.
        ASSERT_TRUE(
            datagen::insertRows(folder.path(datagen::monthFolder(2023, month) + u"/bul.db"_s),
                u"INSERT INTO Fbul (Mat,CodeRub,Gi) VALUES (?,100,?)"_s, { { mat, u"3000000"_s } },
                &error))
            << error.toStdString();
    }
    QString integrity(Store& store) { return queryText(store, u"PRAGMA integrity_check"_s); }

    TestFolder folder;
    SilentProgress progress;
};

TEST_F(MonthFilesTest, MarchTransferBringsFebruaryIntoTheOpenStoresAndLeavesJanuaryAlone)
{
    // March is the open month and has its own employee, M03; January and February are then written
    // as separate folders beside it.
    folder.openPeriod(2023, 3);
    folder.addEmployee(u"M03"_s, u"MARS"_s, u"SEUL"_s, u"100"_s);
    writeMonth(1, u"J01"_s);
    writeMonth(2, u"F01"_s);
    // Snapshot taken before the transfer, compared at the end.
    const auto january = contentOf(folder.path(u"2023/M01"_s));

    EXPECT_TRUE(copyPreviousMonth(session(), progress));
    EXPECT_EQ(folder.dialogs.lastTitle(), QString());
    EXPECT_EQ(folder.dialogs.texts(), (std::vector<QString> { u"Transfert terminé!"_s }));
    // Progress ends at 400, and the status holds the name of the last file handled, recap.db.
    EXPECT_EQ(progress.value(), 400);
    EXPECT_EQ(progress.status(), u"recap.db"_s);

    // Only F01 remains, so the open month's employees are replaced by February's, not merged with
    // them.
    EXPECT_EQ(
        TestFolder::rows(session().pers, u"SELECT Mat FROM Fpers"_s), (Rows { { u"F01"_s } }));
    EXPECT_EQ(
        TestFolder::rows(session().paye, u"SELECT Mat, CodeRub FROM Fpaye ORDER BY CodeRub"_s),
        (Rows { { u"F01"_s, u"100"_s }, { u"F01"_s, u"300"_s } }));
    EXPECT_EQ(TestFolder::rows(session().bul, u"SELECT Mat, Gi FROM Fbul"_s),
        (Rows { { u"F01"_s, u"3000000"_s } }));
    // Every month store must still pass the integrity check after being replaced.
    for (Store* store : session().monthStores())
        EXPECT_EQ(integrity(*store), u"ok"_s) << store->fileName().toStdString();
    // The reopened stores take writes.
    folder.addEmployee(u"M04"_s, u"APRES"_s, u"TRANSFERT"_s, u"100"_s);
    // January's files are byte-for-byte unchanged: only the month just before the open one is
    // read.
    EXPECT_EQ(contentOf(folder.path(u"2023/M01"_s)), january);
}

// In January there is no earlier month, so the transfer returns false with no dialog and no
// progress, and the existing employee stays.
TEST_F(MonthFilesTest, JanuaryTransferDoesNothing)
{
    folder.openPeriod(2023, 1);
    folder.addEmployee(u"J01"_s, u"JANVIER"_s, u"SEUL"_s, u"100"_s);
    EXPECT_FALSE(copyPreviousMonth(session(), progress));
    EXPECT_TRUE(folder.dialogs.entries().empty());
    EXPECT_EQ(progress.value(), 0);
    EXPECT_EQ(TestFolder::rows(session().pers, u"SELECT Mat FROM Fpers"_s).size(), 1u);
}

TEST_F(MonthFilesTest, MissingOrEmptyPreviousMonthIsReportedAndNothingChanges)
{
    folder.openPeriod(2023, 3);
    folder.addEmployee(u"M03"_s, u"MARS"_s, u"SEUL"_s, u"100"_s);
    // Two passes: first with M02 absent, then with M02 created empty. Both must raise an "Erreur"
    // dialog naming 2023/M02 and leave M03 in place.
    for (bool emptyFolder : { false, true }) {
        if (emptyFolder) {
            ASSERT_TRUE(QDir().mkpath(folder.path(u"2023/M02"_s)));
        }
        // Cleared on each pass so that lastTitle and lastText describe this pass only.
        folder.dialogs.clear();
        EXPECT_FALSE(copyPreviousMonth(session(), progress));
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_TRUE(folder.dialogs.lastText().contains(u"2023/M02"_s));
        EXPECT_EQ(progress.value(), 0);
        EXPECT_EQ(
            TestFolder::rows(session().pers, u"SELECT Mat FROM Fpers"_s), (Rows { { u"M03"_s } }));
    }
}

TEST_F(MonthFilesTest, BackupCopiesTheYearAndABackupAgainOverwritesIt)
{
    folder.openPeriod(2023, 3);
    folder.addEmployee(u"0001"_s, u"PREMIERE"_s, u"SAUVEGARDE"_s, u"100"_s);
    // The backup root must not exist yet, so the first backup has to create it.
    ASSERT_FALSE(QFileInfo::exists(folder.path(u"sauvegardes"_s)));
    EXPECT_TRUE(backupYearFolder(session(), progress));
    EXPECT_EQ(folder.dialogs.texts(), (std::vector<QString> { u"Sauvegarde terminée !"_s }));
    EXPECT_EQ(folder.dialogs.lastTitle(), QString());
    EXPECT_EQ(progress.status(), u"Sauvegarde terminée"_s);
    EXPECT_EQ(progress.value(), 400);
    // The backup mirrors the year folder under sauvegardes/<year>, including its dataP subfolder.
    EXPECT_TRUE(QFileInfo::exists(folder.path(u"sauvegardes/2023/dataP/frub.db"_s)));

    folder.addEmployee(u"0002"_s, u"SECONDE"_s, u"SAUVEGARDE"_s, u"100"_s);
    // A second backup over the first must succeed and overwrite it.
    EXPECT_TRUE(backupYearFolder(session(), progress));
    // The copy holds the latest writes in the store file itself, logs aside.
    const QString backup = folder.path(u"sauvegardes/2023/M03"_s);
    // The copied -wal and -shm files are deleted before the copy is opened, so finding 0002 proves
    // the write is in pers.db itself.
    for (const QString& log : QDir(backup).entryList({ u"*-wal"_s, u"*-shm"_s }, QDir::Files))
        QFile::remove(backup + u'/' + log);
    Store copy(u"pers.db"_s);
    ASSERT_TRUE(copy.open(backup + u"/pers.db"_s));
    copy.setDialogs(&folder.dialogs);
    EXPECT_EQ(TestFolder::rows(copy, u"SELECT Mat FROM Fpers ORDER BY Mat"_s),
        (Rows { { u"0001"_s }, { u"0002"_s } }));
}

TEST_F(MonthFilesTest, BackupReportsAFileItCouldNotCopy)
{
    folder.openPeriod(2023, 3);
    // A folder where the copy of bul.db should go cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(folder.path(u"sauvegardes/2023/M03/bul.db/x"_s)));
    EXPECT_FALSE(backupYearFolder(session(), progress));
    // Exactly one dialog is expected, the error that names M03/bul.db.
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
    EXPECT_TRUE(folder.dialogs.lastText().startsWith(u"Sauvegarde incomplète !"_s));
    EXPECT_TRUE(folder.dialogs.lastText().contains(u"M03/bul.db"_s));
    // The failure does not stop the backup: pers.db in the same month is still copied.
    EXPECT_TRUE(QFileInfo::exists(folder.path(u"sauvegardes/2023/M03/pers.db"_s)));
}

} // namespace

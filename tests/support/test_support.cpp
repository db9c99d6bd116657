/*
 * Builds each test's data folder by copying a template that is generated once per test program,
 * then opens a Session over the copy with a fixed date and random seed. openPeriod adds a period
 * and opens the data stores on top of that. The row and exec helpers route a store's messages to a
 * local recorder so a database failure fails the test. The remaining functions read PDF and CSV
 * output for checks.
 */
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The delivered data is written once per test program and copied into each folder.
QString templateFolder()
{
    // Both statics are built on the first call: the directory lives until the program ends and the
    // generator runs only once. A generation failure is reported in whichever test first builds a
    // TestFolder.
    static QTemporaryDir dir;
    static const bool written = [] {
        QString error;
        const bool ok = datagen::writeTemplate(dir.path(), &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }();
    Q_UNUSED(written);
    return dir.path();
}

} // namespace

TestFolder::TestFolder()
{
    EXPECT_TRUE(m_dir.isValid());
    QString error;
    // The copy gives each test its own files, so writes made by one test never reach another.
    EXPECT_TRUE(datagen::copyTree(templateFolder(), m_dir.path(), &error)) << error.toStdString();
    m_session = std::make_unique<Session>(m_dir.path(), dialogs);
    // A fixed date and seed make date-dependent and random output repeat identically on every run.
    m_session->setToday(QDate(2026, 12, 11));
    m_session->seedRandom(20231);
}

void TestFolder::openPeriod(int year, int month, int days, int hours)
{
    QString error;
    // The period's folders and Fref row are written before the reference is opened, so the opened
    // reference already holds them.
    ASSERT_TRUE(datagen::writePeriod(root(), year, month, days, hours, &error))
        << error.toStdString();
    ASSERT_TRUE(m_session->openReference());
    m_session->period = Period::make(month, year, days, hours);
    // On failure the last recorded dialog text, the store's error message, is printed with the
    // assertion.
    ASSERT_TRUE(m_session->OpenDataStores()) << dialogs.lastText().toStdString();
    m_session->loadEmployer();
    // Clearing leaves each test starting with no recorded dialogs from the opening steps.
    dialogs.clear();
}

Rows TestFolder::rows(Store& store, const QString& sql, const QStringList& params)
{
    Rows result;
    RecordingDialogs local;
    // The store's dialogs are swapped for a local recorder during the query, so an error message
    // neither reaches the folder's recording nor is lost. The previous dialogs are restored before
    // the check so the store is left as it was.
    Dialogs* previous = store.dialogs();
    store.setDialogs(&local);
    const bool ok = CheckDatabaseQuery(store, sql, params, &result);
    store.setDialogs(previous);
    EXPECT_TRUE(ok) << local.lastText().toStdString();
    return result;
}

void TestFolder::exec(Store& store, const QString& sql, const QStringList& params)
{
    RecordingDialogs local;
    Dialogs* previous = store.dialogs();
    store.setDialogs(&local);
    const bool ok = CheckDataBaseUpdate(store, sql, params);
    store.setDialogs(previous);
    EXPECT_TRUE(ok) << local.lastText().toStdString();
}

void TestFolder::addEmployee(
    const QString& mat, const QString& nom, const QString& prenom, const QString& salaryCents)
{
    // The 22 values follow Fpers column order: salary in hundredths is the 21st and "E" the last.
    // The null entries stay empty columns.
    QStringList values = { mat, nom, prenom, u"01/01/1980"_s, u"x"_s, u"CHLEF"_s, u"x"_s, u"x"_s,
        u"x"_s, u"0"_s, u"01/01/2020"_s, QString(), QString(), u"P"_s, u"C"_s, u"0"_s, u"123"_s,
        u"M"_s, QString(), QString(), salaryCents, u"E"_s };
    QStringList marks;
    for (int i = 0; i < 22; ++i)
        marks << u"?"_s;
    exec(m_session->pers, u"INSERT INTO Fpers VALUES ("_s + marks.join(u',') + u')', values);
}

void TestFolder::addPayslipLine(const QString& mat, const QStringList& values)
{
    exec(m_session->bul,
        u"INSERT INTO Fbul (Mat,CodeRub,BaseNbre,Taux,Gi,Gni,Ri,Rni,LibRap,incss,incirg) "
        u"VALUES (?,?,?,?,?,?,?,?,?,'O','O')"_s,
        QStringList { mat } + values);
}

QStringList rowTexts(const ReportTable& table, size_t row)
{
    QStringList texts;
    for (size_t c = 0; c < table.columns.size(); ++c)
        texts << table.text(row, c);
    return texts;
}

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray content = file.readAll();
    const qsizetype at = content.indexOf("/Count ");
    // The first "/Count " is taken and at most 8 following bytes are read up to a newline. For
    // example "/Count 3\n" gives 3, and text that is not a number gives 0.
    return at < 0 ? 0 : content.mid(at + 7, 8).split('\n').front().toInt();
}

QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, { path, u"-"_s });
    process.waitForFinished();
    // Spaces are removed because amounts are drawn one character at a time. An unfinished or
    // failed run returns whatever output was read.
    return QString::fromUtf8(process.readAllStandardOutput()).remove(u' ');
}

std::vector<QStringList> parseCsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList fields;
    QString current;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote character and a single quote ends the
            // quoted part. Semicolons and CR in a quoted field are kept as text.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                current += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            fields << current, current.clear();
        } else if (c == u'\r') {
            // CR ends both the field and the row and skips the next character, taken to be the LF.
            // Text after the last CR is never added as a row.
            fields << current, current.clear();
            rows.push_back(fields), fields.clear();
            ++i; // the \n
        } else {
            current += c;
        }
    }
    return rows;
}

/*
 * Installs the program by copying the DataFile folder of the current directory into a destination
 * folder, then records that destination in PathFile.txt and writes a desktop launcher.
 * Installer::install drives the sequence: it confirms an existing destination, checks free space
 * against the source size, and copies the tree through the injected FileOperations. Only after the
 * copy succeeds does it run the progress display, the path file and the launcher steps. Progress
 * is a member percentage advanced by seeded random steps and capped at 100. The injected pause
 * paces the status text, and every failure goes through fail, which reports it and resets the
 * view.
 */
#include "installation.h"

#include "setup_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QString pathFileName = u"PathFile.txt"_s;
const QString launcherName = u"Quorix.desktop"_s;
const QString iconName = u"quorix.png"_s;
// Files and folders, hidden ones included; no devices or pipes, which a copy would hang on.
const QDir::Filters everyEntry = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;

// Total size of the files under `folder`; nothing when it is not a folder.
std::optional<qint64> folderSize(const QString& folder)
{
    // Hidden files count and symbolic links are followed, so a linked file adds its target's size;
    // folders themselves add nothing.
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

QString megabytes(qint64 bytes)
{
    // Binary megabytes with one decimal in French notation: 1572864 bytes gives "1,5 Mo".
    return QLocale(QLocale::French).toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) + u" Mo"_s;
}

// A desktop-entry string value: backslashes and control characters escaped.
QString desktopString(const QString& value)
{
    // Backslash, newline, tab and carriage return become two-character escapes and every other
    // character is copied as is, so "a\b" becomes "a\\b".
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The program path as the Exec key wants it: quoted when it holds a reserved character, '%'
// doubled, then escaped as a string (so a backslash ends up as four).
QString desktopExec(const QString& program)
{
    // Any one of these characters makes the whole path quoted; backslash is among them, so a path
    // holding a backslash is always quoted.
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    const bool quote
        = std::any_of(program.begin(), program.end(), [](QChar c) { return reserved.contains(c); });
    QString argument;
    for (const QChar c : program) {
        // Inside quotes, the four characters that stay special are backslash-escaped, while '%' is
        // doubled whether quoted or not: /opt/a b/x%y gives "/opt/a b/x%%y" with the quotes.
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            argument += u'\\';
        argument += c;
        if (c == u'%')
            argument += u'%';
    }
    if (quote)
        argument = u'"' + argument + u'"';
    return desktopString(argument);
}

} // namespace

QString NormaliseDestination(const QString& folder)
{
    // Only the suffix is checked, so a path that already ends with productName is kept. Otherwise
    // productName is added as a new last segment, without doubling a trailing slash.
    if (folder.endsWith(productName))
        return folder;
    return folder.endsWith(u'/') ? folder + productName : folder + u'/' + productName;
}

QString defaultDestination()
{
    return QDir::homePath() + u'/' + productName;
}

std::optional<qint64> FileOperations::freeBytes(const QString& folder) const
{
    // The destination usually does not exist yet, so the loop climbs to the nearest existing
    // ancestor and measures that volume. Reaching a path that is its own parent without finding a
    // folder gives nothing.
    QFileInfo existing(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    while (!existing.isDir()) {
        const QString parent = existing.absolutePath();
        if (parent == existing.absoluteFilePath())
            return std::nullopt;
        existing.setFile(parent);
    }
    const QStorageInfo volume(existing.absoluteFilePath());
    if (!volume.isValid())
        return std::nullopt;
    return volume.bytesAvailable();
}

bool FileOperations::copyFile(const QString& from, const QString& to) const
{
    // Removing needs no write permission on the file: read-only ones go as well.
    if ((QFileInfo(to).isFile() || QFileInfo(to).isSymLink()) && !QFile::remove(to))
        return false;
    // QFile::copy does not overwrite, hence the removal above. Owner read and write are added
    // afterwards so a copied read-only file can be replaced by a later install.
    if (!QFile::copy(from, to))
        return false;
    return QFile::setPermissions(
        to, QFile::permissions(to) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

SetupPlaces SetupPlaces::current()
{
    return { QDir::current().filePath(u"DataFile"_s), QDir::currentPath(),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) };
}

void waitPainting(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Keeps the interface repainting without accepting clicks or keys, sleeping at most 10 ms per
    // turn until ms have passed; zero or negative ms returns at once.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(std::min<qint64>(left, 10));
    }
}

bool writeDesktopLauncher(const QString& desktopFolder, const QString& destination)
{
    if (desktopFolder.isEmpty() || !QDir().mkpath(desktopFolder))
        return false;
    const QString entry
        = u"[Desktop Entry]\n"
          u"Type=Application\n"
          u"Version=1.0\n"
          u"Name=%1\n"
          u"Comment=%2\n"
          u"Exec=%3\n"
          u"Path=%4\n"
          u"Icon=%5\n"
          u"Terminal=false\n"
          u"Categories=Office;Finance;\n"_s.arg(productName, desktopString(productDescription),
              desktopExec(destination + u'/' + productName), desktopString(destination),
              desktopString(destination + u'/' + iconName));
    // QSaveFile writes to a temporary file and replaces the launcher only on commit, so a failed
    // write leaves any previous launcher in place.
    QSaveFile file(QDir(desktopFolder).filePath(launcherName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entry.toUtf8());
    if (!file.commit())
        return false;
    // Desktops start a launcher only when it is executable.
    return QFile::setPermissions(file.fileName(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::ExeOther);
}

Installer::Installer(SetupPlaces places, SetupDialogs& dialogs, const FileOperations& files,
    std::function<void(int)> pause, std::mt19937::result_type seed)
    : m_places(std::move(places)), m_dialogs(dialogs), m_files(files), m_pause(std::move(pause)),
      m_random(seed)
{
}

void Installer::advance(InstallView& view, int amount)
{
    m_progress = std::min(100, m_progress + amount);
    view.showProgress(m_progress);
}

void Installer::step(InstallView& view, int n)
{
    // Adds between 1 and n percent at random; n must be at least 1 for the distribution.
    advance(view, 1 + std::uniform_int_distribution<int>(0, n - 1)(m_random));
}

Installer::Outcome Installer::fail(InstallView& view, const QString& text)
{
    m_dialogs.message(u"Erreur"_s, text);
    view.showStatus(QString());
    // Progress goes back to 0 so a retried install starts from an empty bar.
    m_progress = 0;
    view.showProgress(0);
    view.setWorking(false);
    return Outcome::Failed;
}

std::optional<QStringList> Installer::copySource(const QString& destination) const
{
    // mkdir creates one level only, so the destination's parent must exist; otherwise nothing is
    // copied and install reports that the folder could not be created.
    if (!QFileInfo(destination).isDir() && !QDir().mkdir(destination))
        return std::nullopt;
    QStringList failed;
    const QDir source(m_places.source);
    QDirIterator it(
        m_places.source, everyEntry, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        it.next();
        const QString relative = source.relativeFilePath(it.filePath());
        const QString target = QDir(destination).filePath(relative);
        // Folders come before their content, so a missing one fails its files too.
        const bool copied = it.fileInfo().isDir()
            ? QFileInfo(target).isDir() || QDir().mkdir(target)
            : m_files.copyFile(it.filePath(), target);
        if (!copied)
            failed << relative;
    }
    return failed;
}

void Installer::writePathFile(const QString& destination) const
{
    // Not being able to record the destination does not undo the installation.
    QFile file(QDir(m_places.workFolder).filePath(pathFileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((destination + u"\r\n"_s).toUtf8());
}

Installer::Outcome Installer::install(const QString& destinationText, InstallView& view)
{
    // Relative input is resolved against the current directory and cleaned, so every message and
    // the path file show the same absolute path.
    const QString destination = QDir::cleanPath(QDir::current().absoluteFilePath(destinationText));
    if (QFileInfo(destination).isDir()) {
        const SetupDialogs::Answer answer = m_dialogs.askYesNoCancel(u"Dossier existant"_s,
            u"ATTENTION, le dossier ("_s + destination
                + u") existe, s'il contient des fichiers ils seront écrasés. Voulez-vous continuer?"_s);
        // No and Cancel both decline, before the view is touched.
        if (answer != SetupDialogs::Answer::Yes)
            return Outcome::Declined;
    }

    view.setWorking(true);
    view.showStatus(u"Vérification de l'espace disque disponible ..."_s);
    m_progress = 0;
    advance(view, 1 + std::uniform_int_distribution<int>(0, 5)(m_random));
    const std::optional<qint64> needed = folderSize(m_places.source);
    if (!needed)
        return fail(view,
            u"Le dossier des fichiers à installer (%1) est introuvable."_s.arg(m_places.source));
    const std::optional<qint64> available = m_files.freeBytes(destination);
    // An unknown amount of free space is treated like too little and reported as 0,0 Mo available.
    if (!available || *available < *needed)
        return fail(view,
            u"Espace disque insuffisant pour installer dans %1 : %2 nécessaires, %3 disponibles."_s
                .arg(destination, megabytes(*needed), megabytes(available.value_or(0))));

    view.showStatus(u"Installation en cours..."_s);
    const std::optional<QStringList> failed = copySource(destination);
    step(view, 6);
    if (!failed)
        return fail(
            view, u"Le dossier d'installation (%1) n'a pas pu être créé."_s.arg(destination));
    // At most ten failed paths are listed, followed by an ellipsis line when there are more.
    if (!failed->isEmpty()) {
        constexpr int shown = 10;
        QString list = failed->mid(0, shown).join(u'\n');
        if (failed->size() > shown)
            list += u"\n…"_s;
        return fail(
            view, u"Des fichiers n'ont pas pu être copiés dans %1 :\n%2"_s.arg(destination, list));
    }

    // The copy is done; this only shows what it brought.
    for (const QString& name : QDir(m_places.source).entryList(everyEntry, QDir::Name)) {
        // Only the top-level names of the source are shown; each takes 1 to 6 percent and a 300 ms
        // pause.
        step(view, 6);
        view.showStatus(u"Copie du fichier "_s + name);
        m_pause(300);
    }

    view.showStatus(u"Mise à jour des fichiers de configuration.."_s);
    advance(view, 1);
    m_pause(150);
    // The old path file is removed first and then written anew, so a failed write leaves no path
    // file at all.
    QFile::remove(QDir(m_places.workFolder).filePath(pathFileName));
    advance(view, 1);
    m_pause(200);
    writePathFile(destination);

    view.showStatus(u"Création des icônes.."_s);
    // A launcher that cannot be written is reported but does not fail the installation.
    if (!writeDesktopLauncher(m_places.desktop, destination))
        m_dialogs.message(u"Erreur"_s, u"Le raccourci n'a pas pu être créé"_s);

    advance(view, 1);
    m_pause(200);
    view.showStatus(u"Enregistrement des paramètres .."_s);
    advance(view, 1);
    m_pause(250);

    view.showStatus(QString());
    // Adding 100 fills the bar whatever the random steps reached, since advance caps at 100.
    advance(view, 100);
    m_dialogs.message(QString(), u"Installation terminée!"_s);
    return Outcome::Installed;
}

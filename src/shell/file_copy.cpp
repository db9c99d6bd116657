#include "file_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

bool replaceFile(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to)) {
        QFile::setPermissions(
            to, QFile::permissions(to) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        if (!QFile::remove(to))
            return false;
    }
    if (!QFile::copy(from, to))
        return false;
    // A copy of a read-only file must stay writable: the program writes into its stores.
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    return true;
}

void copyInto(const QDir& source, const QDir& destination, const QString& prefix, bool recursive,
    CopyResult& result)
{
    const QFileInfoList entries = source.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = prefix + entry.fileName();
        if (entry.isDir()) {
            if (!recursive)
                continue;
            const QString target = destination.filePath(entry.fileName());
            if (!QFileInfo(target).isDir() && !destination.mkdir(entry.fileName())) {
                result.failed << name + u'/';
                continue;
            }
            copyInto(QDir(entry.filePath()), QDir(target), name + u'/', recursive, result);
            continue;
        }
        if (!replaceFile(entry.filePath(), destination.filePath(entry.fileName())))
            result.failed << name;
    }
}

} // namespace

CopyResult copyFolder(const QString& source, const QString& destination, bool recursive)
{
    CopyResult result;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir()) {
        result.error = u"dossier source introuvable : %1"_s.arg(source);
        return result;
    }
    QDir target(destination);
    if (!target.exists() && !QDir().mkdir(destination)) {
        result.error = u"dossier de destination impossible à créer : %1"_s.arg(destination);
        return result;
    }
    copyInto(QDir(source), target, QString(), recursive, result);
    result.ok = result.failed.isEmpty();
    return result;
}

namespace {

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    QString error() const { return QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"); }
};

} // namespace

QString copyDataFile(const QString& from, const QString& to)
{
    if (!from.endsWith(u".db"_s)) {
        QFile::remove(to);
        QFile source(from);
        return source.copy(to) ? QString() : source.errorString();
    }
    Connection source;
    Connection target;
    if (sqlite3_open_v2(from.toUtf8().constData(), &source.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return source.error();
    QFile::remove(to);
    if (sqlite3_open_v2(to.toUtf8().constData(), &target.db,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        return target.error();
    sqlite3_busy_timeout(source.db, 20000);
    sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup)
        return target.error();
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        return QString::fromUtf8(sqlite3_errstr(stepped));
    // The copy keeps the source's journal mode; its own log goes back into it on close.
    if (sqlite3_exec(target.db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return target.error();
    return {};
}

QString checkDatabaseFile(const QString& path)
{
    Connection db;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return db.error();
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db.db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return db.error();
    QString result;
    if (sqlite3_step(check) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    else
        result = db.error();
    sqlite3_finalize(check);
    return result == u"ok"_s ? QString() : result;
}

bool isDatabaseLog(const QString& fileName)
{
    return fileName.endsWith(u"-wal"_s) || fileName.endsWith(u"-shm"_s)
        || fileName.endsWith(u"-journal"_s);
}

#pragma once

#include <QString>
#include <QStringList>

struct CopyResult {
    bool ok = false; // every file was copied
    QStringList failed; // files (relative to the source) that could not be copied
    QString error; // why the copy could not start, when it could not
};

// Copies the files of source into destination, which is created when missing (one level,
// its parent must exist). Subfolders are copied too when recursive. Existing files are
// replaced, read-only ones included. Fails when the source folder does not exist or the
// destination cannot be created.
CopyResult copyFolder(const QString& source, const QString& destination, bool recursive);

// Copies one file of a data folder: a database through SQLite's own consistent copy, which
// reads what is committed even while the program has it open, any other file as it is.
// Returns the reason of a failure, empty on success.
QString copyDataFile(const QString& from, const QString& to);
// Whether a copied database reads whole (SQLite's quick check); the reason when it does not.
QString checkDatabaseFile(const QString& path);
// Log files beside a database ("-wal", "-shm", "-journal") belong to the open connection and
// are never copied.
bool isDatabaseLog(const QString& fileName);

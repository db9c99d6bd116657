#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class Dialogs;

// Rows read by position, every column as text (NULL reads as an empty text).
using Rows = std::vector<QStringList>;

// One database file, opened read-write without creation and closed by its destructor.
// Failures of the statements run on it are reported through its dialog seam.
class Store {
public:
    explicit Store(QString fileName = QString());
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the file at absolutePath. On failure the store stays closed and errorText() holds
    // the database's error text.
    bool open(const QString& absolutePath);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    const QString& fileName() const { return m_fileName; }
    const QString& path() const { return m_path; }
    QString errorText() const;
    // The result code of the last statement that failed on this store (SQLITE_FULL...).
    int lastErrorCode() const { return m_lastError; }
    void setLastErrorCode(int code) { m_lastError = code; }
    // Whether the file at the store's path is still the one it opened: a store deleted or
    // replaced under the program would take writes that nobody ever reads.
    bool isStillAtPath() const;
    // Whether a transaction is open on the connection; SQLite ends one by itself on some
    // failures (a full disk).
    bool inTransaction() const;

    void setDialogs(Dialogs* dialogs) { m_dialogs = dialogs; }
    Dialogs* dialogs() const { return m_dialogs; }

    // A failure report: what the wrappers show the operator.
    struct Report {
        QString title;
        QString text;
    };
    // While held, failures are kept instead of shown, so that a long run can tell one failure
    // once; showHeldReports() shows what was kept, and ending the hold drops the rest.
    void holdReports(bool hold)
    {
        m_holding = hold;
        if (!hold)
            m_held.clear();
    }
    const std::vector<Report>& heldReports() const { return m_held; }
    void showHeldReports();
    void report(const QString& title, const QString& text);

    sqlite3* db() const { return m_db; }
    // Rows changed by the last statement that changed data.
    int changes() const;
    // A prepared statement kept for the life of the connection; reset before each use.
    sqlite3_stmt* prepare(const QString& sql, QString* error);

private:
    void finalizeAll();

    QString m_fileName;
    QString m_path;
    QString m_openError;
    sqlite3* m_db = nullptr;
    int m_lastError = 0;
    bool m_holding = false;
    std::vector<Report> m_held;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    Dialogs* m_dialogs = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
};

// The row a query has stepped to, read column by column: no copy of the whole row.
class RowReader {
public:
    explicit RowReader(sqlite3_stmt* stmt) : m_stmt(stmt) { }
    int columns() const;
    // NULL reads as an empty text.
    QString text(int column) const;
    // The column as SQLite reads it as an integer (a text by its leading digits).
    qint64 integer(int column) const;
    // Whether the column holds exactly this UTF-8 text, without making a QString of it.
    bool textIs(int column, const QByteArray& utf8) const;

private:
    sqlite3_stmt* m_stmt;
};

// Steps through the rows of a query at the caller's pace, alongside another ordered list; a
// failure is reported as CheckDatabaseQuery does and ends the rows. The query's statement is
// the store's own: nothing else may run the same text while the cursor lives.
class RowCursor {
public:
    RowCursor(Store& store, const QString& sql);
    ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;
    // Moves to the next row: false at the end or after a failure.
    bool next();
    const RowReader& row() const { return m_row; }
    bool failed() const { return m_failed; }

private:
    Store& m_store;
    sqlite3_stmt* m_stmt = nullptr;
    RowReader m_row { nullptr };
    bool m_failed = false;
};

// Runs a read query with the params bound in order to its "?" marks and hands each row to
// `each`; a failure is reported as CheckDatabaseQuery does.
bool forEachRow(Store& store, const QString& sql, const QStringList& params,
    const std::function<void(const RowReader&)>& each);

// Runs a read query with the params bound in order to its "?" marks and appends the rows
// to *rows. On failure shows the database's error text titled "Erreur CheckDatabaseQuery"
// and returns false; the caller goes on with what it has.
bool CheckDatabaseQuery(
    Store& store, const QString& sql, const QStringList& params = {}, Rows* rows = nullptr);
// Runs a statement that changes data. On failure shows the database's error text titled
// "Erreur CheckDataBaseUpdate " and returns false.
bool CheckDataBaseUpdate(Store& store, const QString& sql, const QStringList& params = {});
// The same over texts the caller keeps alive, for statements run once per payslip line.
bool CheckDataBaseUpdate(Store& store, const QString& sql, std::span<const QStringView> params);

// Shorthands over CheckDatabaseQuery: the first row (false when none or on failure), and
// the first column of the first row (fallback when there is none).
bool queryFirstRow(Store& store, const QString& sql, const QStringList& params, QStringList* row);
QString queryText(Store& store, const QString& sql, const QStringList& params = {},
    const QString& fallback = QString());
bool queryHasRow(Store& store, const QString& sql, const QStringList& params = {});
// The first column of every row.
QStringList queryFirstColumn(Store& store, const QString& sql, const QStringList& params = {});

// Groups the statements of one store into one transaction; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool active() const { return m_active; }
    bool commit();
    // Rolls back when the transaction is still open: SQLite may have ended it already.
    void rollback();

private:
    Store& m_store;
    bool m_active = false;
};

// A part of an open transaction that can be undone alone; rolled back unless released.
class Savepoint {
public:
    explicit Savepoint(Store& store);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    bool active() const { return m_active; }
    bool release();
    void rollback();

private:
    Store& m_store;
    bool m_active = false;
};

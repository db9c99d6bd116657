/*
 * Wraps SQLite connections for the program: a Store owns one connection plus a cache of persistent
 * prepared statements keyed by their SQL text, and the free functions bind texts, step the cached
 * statement and report failures through the store's dialog seam or its held list. Statements are
 * reset after each use and finalized only when the store closes. RowCursor steps a cached
 * statement at the caller's pace, which is why the same SQL text cannot run elsewhere while it
 * lives. Transaction and Savepoint are scope guards that undo their work in the destructor unless
 * committed or released.
 */
#include "store.h"

#include "dialogs.h"

#include <QVarLengthArray>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A statement that meets another connection's lock waits up to 20000 ms before failing as busy.
constexpr int kBusyTimeoutMs = 20000;

// Binds the texts to the statement's marks in order. They stay encoded until the statement has
// stepped, so SQLite need not copy them; ASCII texts, most of what the program binds, go into
// one buffer rather than an allocation each.
class Bindings {
public:
    void bind(sqlite3_stmt* stmt, std::span<const QStringView> params)
    {
        qsizetype total = 0;
        for (const QStringView p : params)
            total += p.size();
        // One UTF-16 unit of ASCII is one byte, so the total length fits every ASCII parameter;
        // the buffer is sized before any pointer is bound and never grows afterwards.
        m_ascii.resize(total);
        char* out = m_ascii.data();
        for (int i = 0; i < int(params.size()); ++i) {
            const QStringView p = params[size_t(i)];
            const char16_t* in = p.utf16();
            qsizetype k = 0;
            // For params "AB" and "é1", "AB" is bound from out[0..2] and out moves by 2; "é" stops
            // the copy at k 0, so out stays put and the next text overwrites it.
            while (k < p.size() && in[k] < 0x80) {
                out[k] = char(in[k]);
                ++k;
            }
            if (k == p.size()) {
                // Marks are numbered from 1. SQLITE_STATIC means SQLite keeps the pointer, so
                // these buffers must outlive the stepping; run() keeps its Bindings until after
                // the reset.
                sqlite3_bind_text(stmt, i + 1, out, int(k), SQLITE_STATIC);
                out += k;
                continue;
            }
            if (m_other.empty())
                m_other.reserve(size_t(params.size())); // the bound pointers must not move
            m_other.push_back(p.toUtf8());
            sqlite3_bind_text(
                stmt, i + 1, m_other.back().constData(), int(m_other.back().size()), SQLITE_STATIC);
        }
    }

private:
    QVarLengthArray<char, 1024> m_ascii;
    std::vector<QByteArray> m_other;
};

// Binds and steps one statement, handing each row to `each` when given. Returns the error
// text, empty on success.
QString run(Store& store, const QString& sql, std::span<const QStringView> params,
    const std::function<void(const RowReader&)>* each)
{
    // A closed store returns its error text unreported; the callers decide how to show it.
    if (!store.isOpen())
        return store.errorText();
    QString error;
    sqlite3_stmt* stmt = store.prepare(sql, &error);
    if (!stmt) {
        // The error code is kept so callers can tell, for example, a full disk through
        // lastErrorCode().
        store.setLastErrorCode(sqlite3_errcode(store.db()));
        return error;
    }
    // A mark the caller leaves unbound must read NULL, not the previous run's value.
    if (int(params.size()) < sqlite3_bind_parameter_count(stmt))
        sqlite3_clear_bindings(stmt);
    Bindings bindings;
    bindings.bind(stmt, params);
    // The reader holds only the statement pointer, so each callback sees the row the last step
    // produced.
    const RowReader row(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (each)
            (*each)(row);
    if (rc != SQLITE_DONE) {
        error = QString::fromUtf8(sqlite3_errmsg(store.db()));
        store.setLastErrorCode(rc);
    }
    // Resetting leaves the cached statement ready for the next call; its old bindings stay until
    // cleared or rebound.
    sqlite3_reset(stmt);
    return error;
}

QString run(Store& store, const QString& sql, const QStringList& params,
    const std::function<void(const RowReader&)>* each)
{
    // The views point into the strings of params, which outlive the inner run.
    QVarLengthArray<QStringView, 16> views(params.begin(), params.end());
    return run(store, sql, std::span<const QStringView>(views.data(), size_t(views.size())), each);
}

QString reportedUpdate(Store& store, const QString& error)
{
    if (!error.isEmpty())
        store.report(u"Erreur CheckDataBaseUpdate "_s, error);
    return error;
}

} // namespace

Store::Store(QString fileName) : m_fileName(std::move(fileName))
{
}

Store::~Store()
{
    close();
}

bool Store::open(const QString& absolutePath)
{
    // Reopening first closes the previous connection and finalizes its cached statements.
    close();
    m_path = absolutePath;
    sqlite3* db = nullptr;
    // One thread uses each connection: no need for SQLite's own locking on every call.
    const int rc = sqlite3_open_v2(absolutePath.toUtf8().constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle whose message explains it; otherwise the
        // code's generic text is used, and closing a null handle does nothing.
        m_openError
            = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The write-ahead log keeps every commit atomic without a disk flush per commit; a
    // crash or power cut loses at most the last commits, never half of one.
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    // A file that is not a database only shows up at the first read.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)
        != SQLITE_OK) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_openError.clear();
    // Device and inode identify the opened file so isStillAtPath() can later detect deletion or
    // replacement.
    struct stat info { };
    if (::stat(absolutePath.toLocal8Bit().constData(), &info) == 0) {
        m_device = quint64(info.st_dev);
        m_inode = quint64(info.st_ino);
    }
    return true;
}

void Store::close()
{
    if (!m_db)
        return;
    // SQLite refuses to close a connection that still has unfinalized statements, so the cache is
    // emptied first.
    finalizeAll();
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool Store::isStillAtPath() const
{
    struct stat info { };
    // A deleted file fails stat and reads false; a file replaced by another differs in inode or
    // device.
    return m_db && ::stat(m_path.toLocal8Bit().constData(), &info) == 0
        && quint64(info.st_dev) == m_device && quint64(info.st_ino) == m_inode;
}

bool Store::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

void Store::report(const QString& title, const QString& text)
{
    // While holding, reports are queued; with no dialog seam set they are dropped.
    if (m_holding)
        m_held.push_back({ title, text });
    else if (m_dialogs)
        m_dialogs->message(title, text);
}

void Store::showHeldReports()
{
    // The list is emptied before showing, so it is empty afterwards whatever the messages do.
    const std::vector<Report> held = std::exchange(m_held, {});
    if (m_dialogs)
        for (const Report& r : held)
            m_dialogs->message(r.title, r.text);
}

int Store::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

QString Store::errorText() const
{
    // The live connection's message wins, then the stored open failure, then a generic text naming
    // the file.
    if (m_db)
        return QString::fromUtf8(sqlite3_errmsg(m_db));
    if (!m_openError.isEmpty())
        return m_openError;
    return u"base de données non ouverte (%1)"_s.arg(m_fileName);
}

sqlite3_stmt* Store::prepare(const QString& sql, QString* error)
{
    // A cached statement is returned as the last user left it; every user resets it after
    // stepping.
    if (sqlite3_stmt* cached = m_statements.value(sql, nullptr))
        return cached;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(m_db, utf8.constData(), static_cast<int>(utf8.size()),
            SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // SQL holding only whitespace or comments prepares successfully but yields no statement.
    if (!stmt) {
        if (error)
            *error = u"requête vide"_s;
        return nullptr;
    }
    // The key is the exact text, so the same query written with different spacing gets its own
    // statement.
    m_statements.insert(sql, stmt);
    return stmt;
}

void Store::finalizeAll()
{
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
}

RowCursor::RowCursor(Store& store, const QString& sql) : m_store(store)
{
    QString error = store.isOpen() ? QString() : store.errorText();
    if (store.isOpen())
        m_stmt = store.prepare(sql, &error);
    if (m_stmt) {
        // The cursor binds nothing, so any mark in its SQL reads NULL rather than a previous run's
        // value.
        sqlite3_clear_bindings(m_stmt);
        m_row = RowReader(m_stmt);
        return;
    }
    m_failed = true;
    // A failed prepare is reported once here, and next() then returns false at once.
    store.report(u"Erreur CheckDatabaseQuery"_s, error);
}

RowCursor::~RowCursor()
{
    // m_stmt is non-null only when next() has not yet reached the end, so a finished cursor is not
    // reset twice.
    if (m_stmt)
        sqlite3_reset(m_stmt);
}

bool RowCursor::next()
{
    if (!m_stmt || m_failed)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        m_store.setLastErrorCode(rc);
        m_store.report(
            u"Erreur CheckDatabaseQuery"_s, QString::fromUtf8(sqlite3_errmsg(m_store.db())));
    }
    sqlite3_reset(m_stmt);
    // Clearing the pointer makes later next() calls return false and stops the destructor
    // resetting again.
    m_stmt = nullptr;
    return false;
}

int RowReader::columns() const
{
    return sqlite3_column_count(m_stmt);
}

QString RowReader::text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The byte count is read after the text pointer, the order SQLite asks for; a NULL column
    // gives a null pointer and so an empty QString.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

bool RowReader::textIs(int column, const QByteArray& utf8) const
{
    const auto* text = sqlite3_column_text(m_stmt, column);
    // A NULL column never matches, not even an empty text.
    return text && sqlite3_column_bytes(m_stmt, column) == utf8.size()
        && std::memcmp(text, utf8.constData(), size_t(utf8.size())) == 0;
}

qint64 RowReader::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

bool forEachRow(Store& store, const QString& sql, const QStringList& params,
    const std::function<void(const RowReader&)>& each)
{
    const QString error = run(store, sql, params, &each);
    if (error.isEmpty())
        return true;
    store.report(u"Erreur CheckDatabaseQuery"_s, error);
    return false;
}

bool CheckDatabaseQuery(Store& store, const QString& sql, const QStringList& params, Rows* rows)
{
    return forEachRow(store, sql, params, [rows](const RowReader& r) {
        // With no rows vector the query still runs and reports failures, but its rows are
        // discarded.
        if (!rows)
            return;
        const int columns = r.columns();
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(r.text(c));
        rows->push_back(std::move(row));
    });
}

bool CheckDataBaseUpdate(Store& store, const QString& sql, const QStringList& params)
{
    return reportedUpdate(store, run(store, sql, params, nullptr)).isEmpty();
}

bool CheckDataBaseUpdate(Store& store, const QString& sql, std::span<const QStringView> params)
{
    return reportedUpdate(store, run(store, sql, params, nullptr)).isEmpty();
}

bool queryFirstRow(Store& store, const QString& sql, const QStringList& params, QStringList* row)
{
    Rows rows;
    // A failed query and an empty result both give false; only the shown report tells them apart.
    if (!CheckDatabaseQuery(store, sql, params, &rows) || rows.empty())
        return false;
    if (row)
        *row = std::move(rows.front());
    return true;
}

QString queryText(
    Store& store, const QString& sql, const QStringList& params, const QString& fallback)
{
    QStringList row;
    if (!queryFirstRow(store, sql, params, &row) || row.isEmpty())
        return fallback;
    return row.front();
}

bool queryHasRow(Store& store, const QString& sql, const QStringList& params)
{
    return queryFirstRow(store, sql, params, nullptr);
}

QStringList queryFirstColumn(Store& store, const QString& sql, const QStringList& params)
{
    Rows rows;
    // The result is ignored: on failure the error is shown and the rows read before it are still
    // returned.
    CheckDatabaseQuery(store, sql, params, &rows);
    QStringList values;
    values.reserve(qsizetype(rows.size()));
    for (const QStringList& row : rows)
        values << row.value(0);
    return values;
}

Transaction::Transaction(Store& store) : m_store(store)
{
    // IMMEDIATE takes the write lock at once, so a busy database fails here rather than on a later
    // write; a failure leaves the guard inactive and commit() returns false.
    m_active = CheckDataBaseUpdate(m_store, u"BEGIN IMMEDIATE"_s);
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    // Marked inactive first so the destructor does not roll back again; a failed COMMIT can leave
    // the transaction open, hence the explicit rollback when one still is.
    m_active = false;
    if (CheckDataBaseUpdate(m_store, u"COMMIT"_s))
        return true;
    if (m_store.inTransaction())
        CheckDataBaseUpdate(m_store, u"ROLLBACK"_s);
    return false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_store.inTransaction())
        CheckDataBaseUpdate(m_store, u"ROLLBACK"_s);
}

Savepoint::Savepoint(Store& store) : m_store(store)
{
    // Every Savepoint uses the name "part"; SQLite applies ROLLBACK TO and RELEASE to the most
    // recent savepoint of that name, so nested ones undo innermost first.
    m_active = CheckDataBaseUpdate(m_store, u"SAVEPOINT part"_s);
}

Savepoint::~Savepoint()
{
    rollback();
}

bool Savepoint::release()
{
    if (!m_active)
        return false;
    m_active = false;
    // Releasing merges the savepoint's changes into the enclosing transaction.
    return CheckDataBaseUpdate(m_store, u"RELEASE part"_s);
}

void Savepoint::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    // Undone and left: the transaction around it goes on without it.
    if (m_store.inTransaction() && CheckDataBaseUpdate(m_store, u"ROLLBACK TO part"_s))
        CheckDataBaseUpdate(m_store, u"RELEASE part"_s);
}

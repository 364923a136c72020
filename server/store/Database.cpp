/*
 * Wraps one SQLite connection so that errors surface as StoreError and statements are released by
 * scope. Prepare lends out a compiled statement from a cache keyed by its SQL text; the Statement
 * gives it back when destroyed. Transaction brackets a group of statements and rolls back unless
 * Commit succeeded. Statements and transactions refer to their Database, so they must be gone
 * before it is.
 */
#include "server/store/Database.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace Quibblix::Server::Store {

namespace {

// Long enough for a second process (an admin command) to finish its transaction.
constexpr int BUSY_TIMEOUT_MS = 5000;

} // namespace

// A null cacheInUse means the statement belongs to this object alone; otherwise it points to the
// in-use mark of a cache entry.
Statement::Statement(Database& database, sqlite3_stmt* statement, bool* cacheInUse)
    : database(&database), statement(statement), cacheInUse(cacheInUse)
{
}

Statement::Statement(Statement&& other) noexcept
    : database(other.database), statement(other.statement), cacheInUse(other.cacheInUse)
{
    // The emptied source does nothing in its destructor, so the statement is released or returned
    // just once.
    other.statement = nullptr;
}

Statement::~Statement()
{
    if (!statement)
        return;
    if (!cacheInUse) {
        sqlite3_finalize(statement);
        return;
    }
    // Reset ends a read left halfway but keeps the bound values, so these are cleared separately;
    // otherwise the next borrower could run with old ones.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    *cacheInUse = false;
}

Statement& Statement::Bind(int index, qint64 value)
{
    if (const int rc = sqlite3_bind_int64(statement, index, value); rc != SQLITE_OK)
        database->Fail(rc, "bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone when this
// returns. Parameter indexes start at 1, while the column numbers of the readers start at 0.
Statement& Statement::Bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    if (const int rc = sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                                         SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        database->Fail(rc, "bind");
    return *this;
}

Statement& Statement::Bind(int index, const QByteArray& blob)
{
    if (const int rc =
            sqlite3_bind_blob(statement, index, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        database->Fail(rc, "bind");
    return *this;
}

Statement& Statement::BindNull(int index)
{
    if (const int rc = sqlite3_bind_null(statement, index); rc != SQLITE_OK)
        database->Fail(rc, "bind");
    return *this;
}

bool Statement::Step()
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    database->Fail(rc, sqlite3_sql(statement));
}

// Rows are stepped over and dropped, so this also suits statements that return some.
void Statement::Run()
{
    while (Step()) {
    }
}

qint64 Statement::Int(int column) const { return sqlite3_column_int64(statement, column); }

QString Statement::Text(int column) const
{
    // The text is fetched before its length, because fetching may convert the value to UTF-8 and
    // change the byte count. A NULL column gives an empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

Database::Database(sqlite3* handle) : handle(handle) {}

Database::~Database()
{
    // SQLite refuses to close a connection that still has unfinalized statements, so the cache
    // goes first.
    for (auto& [sql, entry] : cache)
        sqlite3_finalize(entry.Statement);
    sqlite3_close(handle);
}

std::unique_ptr<Database> Database::Open(const QString& filePath)
{
    sqlite3* handle = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use one
    // Database at the same time.
    const int rc = sqlite3_open_v2(QFile::encodeName(filePath).constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Wrapped before rc is checked: a failed open usually still yields a handle, which holds the
    // error message and has to be closed.
    std::unique_ptr<Database> database(new Database(handle));
    if (rc != SQLITE_OK)
        database->Fail(rc, "open " + filePath.toStdString());
    // Accounts hold password hashes and e-mail addresses; the write-ahead log and its index take
    // the permissions of the main file.
    QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    sqlite3_extended_result_codes(handle, 1);
    // Foreign keys are a setting of each connection, usually off by default; without it the
    // schema's ON DELETE CASCADE would do nothing.
    database->RunScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    return database;
}

QString Database::FilePathIn(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("quibblix.sqlite3"));
}

std::unique_ptr<Database> Database::OpenIn(const QString& dataFolder)
{
    if (!QDir().mkpath(dataFolder))
        throw StoreError("the data folder cannot be made: " + dataFolder.toStdString(), 0);
    return Open(FilePathIn(dataFolder));
}

sqlite3_stmt* Database::PrepareNew(const std::string& sql, unsigned flags)
{
    sqlite3_stmt* statement = nullptr;
    if (const int rc = sqlite3_prepare_v3(handle, sql.c_str(), static_cast<int>(sql.size()), flags, &statement, nullptr);
        rc != SQLITE_OK)
        Fail(rc, sql);
    return statement;
}

Statement Database::Prepare(const std::string& sql)
{
    auto found = cache.find(sql);
    // The SQL is compiled before the entry is added, so a statement that fails to compile leaves
    // nothing in the cache.
    if (found == cache.end())
        found = cache.emplace(sql, Cached{PrepareNew(sql, SQLITE_PREPARE_PERSISTENT), false}).first;
    // The cached statement is still held, perhaps by a loop over its rows that runs the same SQL
    // inside. The second user gets a statement of its own, finalized after use.
    if (found->second.InUse)
        return Statement(*this, PrepareNew(sql, 0), nullptr);
    // Map nodes stay put, so the mark's address lasts as long as the cache.
    found->second.InUse = true;
    return Statement(*this, found->second.Statement, &found->second.InUse);
}

void Database::RunScript(const char* sql)
{
    const char* rest = sql;
    while (rest && *rest) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (const int rc = sqlite3_prepare_v2(handle, rest, -1, &statement, &tail); rc != SQLITE_OK)
            Fail(rc, rest);
        // SQLite compiles one statement at a time and points tail at the remainder. A stretch of
        // only blanks or comments yields a null statement.
        rest = tail;
        if (!statement)
            continue;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        // Finalized before rc is examined, because Fail throws and would leak it.
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            Fail(rc, "script");
    }
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(handle) == 0; }

qint64 Database::LastInsertId() const { return sqlite3_last_insert_rowid(handle); }

void Database::Fail(int code, const std::string& what) const
{
    // The message is the connection's latest, so Fail has to come before any other SQLite call on
    // this handle.
    throw StoreError(what + ": " + sqlite3_errmsg(handle), code);
}

Transaction::Transaction(Database& database) : database(database)
{
    // Throwing from the constructor means this object's destructor never runs, so the outer
    // transaction is left untouched.
    if (database.InTransaction())
        throw StoreError("transactions do not nest", 0);
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // at a first write after some reads.
    database.Prepare("BEGIN IMMEDIATE").Run();
}

Transaction::~Transaction()
{
    if (!open)
        return;
    try {
        database.Prepare("ROLLBACK").Run();
    } catch (const StoreError&) {
        // SQLite has already rolled back after the error that ended the transaction.
    }
}

void Transaction::Commit()
{
    database.Prepare("COMMIT").Run();
    // Reached only when COMMIT succeeded; after a failure the destructor still rolls back.
    open = false;
}

} // namespace Quibblix::Server::Store

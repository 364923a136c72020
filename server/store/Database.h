#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Quibblix::Server::Store {

// A failure of the database itself: the file, the disk, a broken statement.
class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& message, int code) : std::runtime_error(message), sqliteCode(code) {}
    int Code() const noexcept { return sqliteCode; }

private:
    int sqliteCode;
};

class Database;

// One prepared statement, borrowed from the database's cache for the time of one use: values are
// bound by position (1-based), never spliced into the SQL text. While one is in use, the same SQL
// prepared again gets a statement of its own.
class Statement {
public:
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    ~Statement();

    Statement& Bind(int index, qint64 value);
    Statement& Bind(int index, const QString& value);
    Statement& Bind(int index, const QByteArray& blob);
    Statement& BindNull(int index);

    // Steps once: true while a row is there to read.
    bool Step();
    // Steps to the end, for statements that return no rows.
    void Run();

    qint64 Int(int column) const;
    QString Text(int column) const;
    bool IsNull(int column) const;

private:
    friend class Database;
    Statement(Database& database, sqlite3_stmt* statement, bool* cacheInUse);

    Database* database;
    sqlite3_stmt* statement;
    // The cache's mark of a cached statement, cleared when it goes back; none for a statement of
    // its own, which is finalized.
    bool* cacheInUse;
};

// The server's one SQLite file: write-ahead log, every commit synced to the disk before it counts,
// foreign keys on. Used from one thread.
class Database {
public:
    // Opens or creates the file (readable by its owner only) and sets it up.
    static std::unique_ptr<Database> Open(const QString& filePath);
    // The file a data folder keeps its database in.
    static QString FilePathIn(const QString& dataFolder);
    // Opens that file, making the folder first when it is missing.
    static std::unique_ptr<Database> OpenIn(const QString& dataFolder);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    Statement Prepare(const std::string& sql);
    // Runs text made of several statements; for the constant text of schema migrations only.
    void RunScript(const char* sql);

    bool InTransaction() const;
    // The id of the row the last INSERT made.
    qint64 LastInsertId() const;

private:
    friend class Statement;
    explicit Database(sqlite3* handle);
    [[noreturn]] void Fail(int code, const std::string& what) const;

    struct Cached {
        sqlite3_stmt* Statement;
        bool InUse;
    };

    sqlite3_stmt* PrepareNew(const std::string& sql, unsigned flags);

    sqlite3* handle;
    std::unordered_map<std::string, Cached> cache;
};

// BEGIN IMMEDIATE on construction; rolled back on destruction unless committed. Immediate, so a
// read-modify-write holds the write lock from its first read.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
    bool open = true;
};

} // namespace Quibblix::Server::Store

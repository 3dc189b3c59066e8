#include "engine/prefs/save_file.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace cinder {
namespace {

namespace fs = std::filesystem;

/// As the file's schema holds it.
constexpr std::string_view ourTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Closing it rolls an unfinished transaction back.
class Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, 200);
    }

    void run(const char* sql) { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Returns whether there is a row.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
            return result;
        // Our statements are right, so a plain error means that the tables are not ours.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw DamagedSave{sqlite3_errmsg(connection.get())};
        throw SaveError{sqlite3_errmsg(connection.get())};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string bytesAt(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
}

/// None for a value of a type that no save holds, such as a real, a null or a blob of another size, as an edited file
/// or another program may leave: its key reads as missing, and the rest of the save is kept.
std::optional<SavedValue> valueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: {
        // Past 32 bits, a number stops at their ends, as counts do when they are added to.
        using Limits = std::numeric_limits<int>;
        const sqlite3_int64 number = sqlite3_column_int64(row.get(), column);
        return static_cast<int>(std::clamp<sqlite3_int64>(number, Limits::min(), Limits::max()));
    }
    case SQLITE_TEXT: return bytesAt(row, column);
    case SQLITE_BLOB:
        if (float number = 0; sqlite3_column_bytes(row.get(), column) == sizeof number) {
            bytesAt(row, column).copy(reinterpret_cast<char*>(&number), sizeof number);
            return number;
        }
    }
    return std::nullopt;
}

void bindValue(const Statement& statement, int position, int number) {
    sqlite3_bind_int(statement.get(), position, number);
}

/// As its four bytes, because an SQL real does not keep every float bit for bit.
void bindValue(const Statement& statement, int position, const float& number) {
    sqlite3_bind_blob(statement.get(), position, &number, sizeof number, SQLITE_STATIC);
}

void bindValue(const Statement& statement, int position, const std::string& text) {
    sqlite3_bind_text(statement.get(), position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

bool holdsOurTable(Database& database) {
    const Statement schema = database.prepare("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
    return database.step(schema) && bytesAt(schema, 0) == ourTable;
}

} // namespace

SavedValues readSave(const fs::path& file) {
    if (std::error_code error; fs::status(file, error).type() == fs::file_type::not_found)
        return {};

    Database database{file};
    const Statement verdict = database.prepare("PRAGMA integrity_check(1)");
    if (database.step(verdict) && bytesAt(verdict, 0) != "ok")
        throw DamagedSave{bytesAt(verdict, 0)};
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_schema")))
        return {}; // The very first save was cut short.

    SavedValues values;
    for (const Statement row = database.prepare("SELECT key, value FROM prefs"); database.step(row);)
        if (std::optional<SavedValue> value = valueAt(row, 1))
            values.emplace(bytesAt(row, 0), std::move(*value));
    return values;
}

void writeSave(const fs::path& file, const SavedValues& values) {
    std::error_code ignored; // Opening the file fails next, and says so.
    fs::create_directories(file.parent_path(), ignored);

    // A save is a few hundred short rows, so writing them all costs no more than finding the changed ones would.
    Database database{file};
    database.run("BEGIN IMMEDIATE");
    // A table of another shape, from another version or an edited file, would take none of our rows. What it held
    // that we can read is in `values`, so it is made again as ours.
    if (holdsOurTable(database))
        database.run("DELETE FROM prefs");
    else
        database.run(("DROP TABLE IF EXISTS prefs;" + std::string{ourTable}).c_str());
    const Statement insert = database.prepare("INSERT INTO prefs VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        bindValue(insert, 1, key);
        std::visit([&](const auto& held) { bindValue(insert, 2, held); }, value);
        database.step(insert);
        sqlite3_reset(insert.get());
    }
    database.run("COMMIT");
}

fs::path setSaveAside(const fs::path& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);

    fs::rename(file, aside, error);
    if (error)
        throw SaveError{"it is damaged and cannot be set aside: " + error.message()};
    // A journal belongs to the file that it was written for.
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    return aside;
}

} // namespace cinder

#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace cinder {

/// Runs SQL on a save behind the game's back, as another program, a hand edit or a crash might change it.
inline void editSave(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{opened, sqlite3_close};
    char* error = nullptr;
    if (result != SQLITE_OK || sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(opened);
        sqlite3_free(error);
        throw std::runtime_error{message + " in: " + sql};
    }
}

/// The literal of a string in SQL.
inline std::string sqlText(const std::string& text) {
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string{"''"} : std::string{letter};
    return quoted + "'";
}

} // namespace cinder

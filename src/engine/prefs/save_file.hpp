#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace cinder {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// The save cannot be read or written now, but may be later: a full disk, a read-only folder, another process's lock.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is there, and is not a sound save.
class DamagedSave : public SaveError {
public:
    using SaveError::SaveError;
};

/// What an SQLite save holds. A file that is not there holds nothing.
SavedValues readSave(const std::filesystem::path& file);

/// Replaces what the save holds, and makes the file and its folder if need be. It is one transaction: whenever the
/// process or the machine stops, the file holds either all of the old values or all of the new.
void writeSave(const std::filesystem::path& file, const SavedValues& values);

/// Renames a damaged save to a name that nothing has yet, and returns that.
std::filesystem::path setSaveAside(const std::filesystem::path& file);

} // namespace cinder

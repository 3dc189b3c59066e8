/*
 * Gives checked access to values read from content. The typed accessors go through `as`, which
 * returns a reference to what is held or has `expected` throw a `ContentError` that names both the
 * wanted and the found. `Table::at` does the same for a missing field.
 */
#include "engine/content/value.hpp"

#include <fmt/core.h>

#include <climits>
#include <cmath>

namespace cinder {

// Matches the held type exactly and converts nothing, so the text "5" is not a number.
template <class T>
const T& Value::as(std::string_view what) const {
    if (const T* held = std::get_if<T>(&data))
        return *held;
    expected(what);
}

bool Value::asBool() const {
    return as<bool>("true or false");
}
double Value::asNumber() const {
    return as<double>("a number");
}
const std::string& Value::asText() const {
    return as<std::string>("a text");
}
const TablePtr& Value::asTablePtr() const {
    return as<TablePtr>("a table");
}
const Reference& Value::asReference() const {
    return as<Reference>("a reference");
}

int Value::asInt() const {
    const double number = as<double>("a whole number");
    // The range is checked before the cast, which is undefined for a number that does not fit. 3.0
    // passes, while 2.5, 3e9 and a NaN fail.
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX)
        expected("a whole number");
    return static_cast<int>(number);
}

const std::vector<Value>& Value::asList() const {
    const Table& table = *as<TablePtr>("a list");
    // An empty table passes as an empty list.
    if (!table.fields.empty())
        throw ContentError{fmt::format("expected a list, found a table with the field '{}'", table.fields[0].name)};
    return table.items;
}

void Value::expected(std::string_view what) const {
    // Each accessor is called only after its own check, as a failing one would call `expected`
    // again.
    const std::string found = isNil()      ? "nothing"
                              : isBool()   ? fmt::format("{}", asBool())
                              : isNumber() ? fmt::format("{}", asNumber())
                              : isText()   ? fmt::format("\"{}\"", asText())
                              : isTable()  ? "a table"
                                           : "a reference";
    throw ContentError{fmt::format("expected {}, found {}", what, found)};
}

// The pointer leads into `fields` and holds only while they are unchanged. Null means there is no
// such field.
const Value* Table::find(std::string_view name) const {
    for (const Field& field : fields)
        if (field.name == name)
            return &field.value;
    return nullptr;
}

const Value& Table::at(std::string_view name) const {
    if (const Value* value = find(name))
        return *value;
    throw ContentError{fmt::format("'{}' is missing", name)};
}

} // namespace cinder

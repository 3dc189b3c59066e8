#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cinder {

/// A mistake in content. Its message gains a "place: " in front at every level that it passes on the way out.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    ContentError within(std::string_view place) const { return ContentError{std::string{place} + ": " + what()}; }
};

struct Table;
using TablePtr = std::shared_ptr<const Table>;

/// What `ref` returns: a way to an object, followed when the scene is built.
struct Reference {
    const void* origin = nullptr; ///< The `Table::identity` of the object to start from, if it was given as a table.
    std::string path;             ///< Names, parted by slashes.
};

/// One value of a content file. Asking for a type that it does not have throws a `ContentError`.
class Value {
public:
    using Data = std::variant<std::monostate, bool, double, std::string, TablePtr, Reference>;

    Value() = default;
    explicit Value(Data from) : data(std::move(from)) {}

    bool isNil() const { return std::holds_alternative<std::monostate>(data); }
    bool isBool() const { return std::holds_alternative<bool>(data); }
    bool isNumber() const { return std::holds_alternative<double>(data); }
    bool isText() const { return std::holds_alternative<std::string>(data); }
    bool isTable() const { return std::holds_alternative<TablePtr>(data); }
    bool isReference() const { return std::holds_alternative<Reference>(data); }

    bool asBool() const;
    double asNumber() const;
    int asInt() const;
    const std::string& asText() const;
    const Table& asTable() const { return *asTablePtr(); }
    const TablePtr& asTablePtr() const;
    const Reference& asReference() const;

    /// The items of a table that has no named fields.
    const std::vector<Value>& asList() const;

    [[noreturn]] void expected(std::string_view what) const;

private:
    template <class T>
    const T& as(std::string_view what) const;

    Data data;
};

/// A table that stood in several places of a file is one `Table`, so what is made from it can be kept by its address.
struct Table {
    struct Field {
        std::string name;
        Value value;
    };

    std::vector<Value> items;
    std::vector<Field> fields; ///< Sorted by name.
    const void* identity = nullptr;

    const Value* find(std::string_view name) const;
    const Value& at(std::string_view name) const;
};

} // namespace cinder

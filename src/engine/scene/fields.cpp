/*
 * Converts scene values into C++ fields and keeps what was made of shared tables. `Fields::read`
 * matches the names in a table to the declared readers, which call the `read` overload for their
 * type. A `Source` carries the builder along, so references can be followed only where there is
 * one. Assets and checked templates go through `AssetCache`, keyed by the table itself and the
 * type wanted, so two equal tables written out separately are read separately.
 */
#include "engine/scene/fields.hpp"

#include "engine/scene/builder.hpp"
#include "engine/scene/world.hpp"

#include <charconv>
#include <typeindex>

namespace cinder {
namespace {

/// What has been made of the current scene's tables.
class AssetCache : public System {
public:
    // Gives the place for the asset, empty until the caller fills it. The reference stays valid
    // while nested assets are added, because a map does not move its entries. If reading throws,
    // the place stays empty and the next use tries again.
    std::shared_ptr<const void>& at(const TablePtr& table, const std::type_info& type) {
        Entry& entry = entries[{table.get(), type}];
        // A table that has gone may have left its address to this one.
        if (entry.table.expired())
            entry = {table};
        return entry.asset;
    }

    void sceneChanged() override {
        std::erase_if(entries, [](const auto& keyed) {
            // An asset may hold its own table, which then never expires while the asset is kept here.
            const Entry& entry = keyed.second;
            // If both counts are 1, only the cache holds the asset and there is a single owner of
            // the table, which may be that asset. A count of 1 for the table and 3 for the asset
            // keeps the entry, as fields still use it.
            return entry.table.expired() || (entry.table.use_count() == 1 && entry.asset.use_count() == 1);
        });
    }

private:
    struct Entry {
        // Weak, so that the cache alone does not keep a table alive.
        std::weak_ptr<const Table> table;
        std::shared_ptr<const void> asset;
    };
    std::map<std::pair<const Table*, std::type_index>, Entry> entries;
};

Builder& builderOf(const Source& source) {
    if (!source.builder)
        throw ContentError{"shared data cannot refer to objects"};
    return *source.builder;
}

void splice(const Value& list, std::vector<const Value*>& into) {
    for (const Value& item : list.asList()) {
        if (item.isBool() && !item.asBool())
            continue;
        // A component without fields is a list too, but one that starts with a text.
        const Table* table = item.isTable() ? &item.asTable() : nullptr;
        // Given { A, false, { B, C }, { "Lamp" } }, where A, B and C have named fields, the result
        // is A, B, C and { "Lamp" }. An empty table adds nothing. The results point into the list,
        // which must outlive them.
        if (table && table->fields.empty() && (table->items.empty() || !table->items[0].isText()))
            splice(item, into);
        else
            into.push_back(&item);
    }
}

} // namespace

Object& Source::owner() const {
    return builderOf(*this).owner();
}

Object& Source::object() const {
    return builderOf(*this).follow(value.asReference());
}

std::vector<const Value*> Source::splicedItems() const {
    std::vector<const Value*> items;
    splice(value, items);
    return items;
}

void Fields::add(std::string_view name, bool required, Read read) {
    // A duplicate is a mistake in the program and not in the content, hence the other type of
    // exception.
    if (!fields.try_emplace(std::string{name}, Field{required, std::move(read)}).second)
        throw std::logic_error{fmt::format("the field '{}' is declared twice", name)};
    requiredCount += required ? 1 : 0;
}

void Fields::fix(std::string_view name, std::string why) {
    // Not required, so leaving the field out is fine and the reader runs only when a value is
    // given.
    add(name, false, [why = std::move(why)](void*, const Source&) { throw ContentError{why}; });
}

bool Fields::has(std::string_view name) const {
    return fields.contains(name);
}

// `owner` must point to the type that the readers cast from: `Component` for any kind of
// component, otherwise the record itself. Fields that are left out keep the value they had.
void Fields::read(void* owner, const Source& source, std::string_view handled) const {
    const Table& table = source.value.asTable();
    std::size_t requiredRead = 0;
    for (const auto& [name, value] : table.fields) {
        if (name == handled)
            continue;
        const auto field = fields.find(name);
        if (field == fields.end())
            throw ContentError{fmt::format("there is no field '{}'", name)};
        try {
            field->second.read(owner, source.with(value));
        } catch (const ContentError& error) {
            throw error.within(name);
        }
        requiredRead += field->second.required ? 1 : 0;
    }
    // Comparing counts avoids a lookup for each required field in the usual case. Only after a
    // shortfall does the loop go through the names, so that `at` meets the one that is absent.
    if (requiredRead == requiredCount)
        return;
    for (const auto& [name, field] : fields)
        if (field.required)
            table.at(name);
}

void Fields::readRecord(void* owner, const Source& source) const {
    // `read` leaves this check out because a component's table does have an item, its kind.
    if (!source.value.asTable().items.empty())
        source.value.expected("named fields only");
    read(owner, source);
}

void read(const Source& source, bool& out) {
    out = source.value.asBool();
}
void read(const Source& source, int& out) {
    out = source.value.asInt();
}
void read(const Source& source, float& out) {
    out = static_cast<float>(source.value.asNumber());
}
void read(const Source& source, double& out) {
    out = source.value.asNumber();
}
void read(const Source& source, std::string& out) {
    out = source.value.asText();
}
void read(const Source& source, Ref<Object>& out) {
    out = source.object();
}

void read(const Source& source, Vec2& out) {
    const std::vector<Value>& items = source.value.asList();
    if (items.size() != 2)
        source.value.expected("{ x, y }");
    out = {items[0].asNumber(), items[1].asNumber()};
}

void read(const Source& source, Vec3& out) {
    const std::vector<Value>& items = source.value.asList();
    if (items.size() != 2 && items.size() != 3)
        source.value.expected("{ x, y } or { x, y, z }");
    out = {items[0].asNumber(), items[1].asNumber(), items.size() == 3 ? items[2].asNumber() : 0};
}

void read(const Source& source, Colour& out) {
    const std::string& text = source.value.asText();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The parse must reach the end of the text, which rules out stray characters after valid
    // digits. Eight digits at most fit the 32 bits exactly.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        source.value.expected("\"#rrggbb\" or \"#rrggbbaa\"");
    // Without alpha, the colour is opaque: "#ff8000" becomes 0xff8000ff, and so the channels 1,
    // about 0.5, 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    out = {channel(24), channel(16), channel(8), channel(0)};
}

void read(const Source& source, Template& out) {
    // Building it once, and never waking it, finds its mistakes at load instead of in the middle of a fight.
    std::shared_ptr<const void>& checked = cachedAsset(source, typeid(Template));
    if (!checked) {
        // A builder of its own keeps these nodes apart from those of the scene being read. The
        // object is dropped at once, and the cache keeps just a mark that the table passed.
        Builder{source.world}.buildOne(source.value.asTable());
        checked = std::make_shared<bool>(true);
    }
    out = Template{source.value.asTablePtr()};
}

std::shared_ptr<const void>& cachedAsset(const Source& source, const std::type_info& type) {
    return source.world.get<AssetCache>().at(source.value.asTablePtr(), type);
}

} // namespace cinder

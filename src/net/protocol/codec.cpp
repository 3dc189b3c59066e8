/*
 * Turns requests and notices into MessagePack bytes and back, and holds their fields to their
 * ranges. Writing, reading and checking each hand a visitor of their own to the message's
 * `fields`, so the order of that list is the order on the wire. Decoding goes through the byte
 * count, unpacking under limits, shape and types, and last the ranges; a failure at one of these
 * steps yields nothing. Encoding checks no ranges: for a request, `isWellFormed` answers that
 * separately.
 */
#include "net/protocol/codec.hpp"

#include <msgpack.hpp>

#include <cmath>

namespace cinder::net {
namespace {

/// Counts the fields of a record.
struct Counter {
    std::uint32_t count = 0;
    // Each call stands for one field, whatever bounds come with it: `Hello` calls twice and counts
    // 2.
    void operator()(const auto&...) { ++count; }
};

// This test decides whether `Writer` and `Reader` treat a type as a nested array or as a single
// value. A type derived from `NoFields` passes too, with a count of 0.
template <class T>
concept Record = requires(T record, Counter counter) {
    T::fields(record, counter);
};

template <Record T>
std::uint32_t fieldCount(const T& record) {
    Counter counter;
    T::fields(record, counter);
    return counter.count;
}

/// Packs a record as the array of its fields, nested records as arrays too.
class Writer {
public:
    std::string bytes;

    // The bounds that follow the value are left to `Checker`.
    void operator()(const auto& value, const auto&...) { put(value); }
    /// The packer's output.
    void write(const char* data, std::size_t size) { bytes.append(data, size); }

private:
    template <class T>
    void put(const T& value) {
        if constexpr (Record<T>) {
            // The array header must state the count before the elements follow, hence the separate
            // counting pass.
            packer.pack_array(fieldCount(value));
            T::fields(value, *this);
        } else if constexpr (std::is_enum_v<T>) {
            packer.pack(static_cast<int>(value));
        } else {
            packer.pack(value);
        }
    }
    template <int length>
    void put(const glm::vec<length, float>& vector) {
        packer.pack_array(length);
        for (int axis = 0; axis < length; ++axis)
            put(vector[axis]);
    }
    template <class T>
    void put(const std::vector<T>& items) {
        packer.pack_array(items.size());
        for (const T& item : items)
            put(item);
    }
    template <class... Types>
    void put(const std::variant<Types...>& choice) {
        // The index goes on the wire, so reordering the alternatives changes the format.
        // `JoinLobby`, the third request, becomes `[2, []]`.
        packer.pack_array(2).pack(choice.index());
        std::visit([this](const auto& chosen) { this->put(chosen); }, choice);
    }
    void put(const Properties& properties) {
        packer.pack_map(properties.entries.size());
        for (const auto& [key, value] : properties.entries)
            put(key), put(value);
    }

    // Keeps a reference to this writer and passes its output to `write`.
    msgpack::packer<Writer> packer{*this};
};

/// Fills in a record from its array. Throws `msgpack::type_error` where the shape or a type is wrong.
class Reader {
public:
    explicit Reader(const msgpack::object* first) : next(first) {}

    // Steps without a bounds check, because `array` has already matched the element count to the
    // number of steps that follow, and a list's loop takes its count from the array itself.
    void operator()(auto& value, const auto&...) { take(*next++, value); }

private:
    static void expect(bool condition) {
        if (!condition)
            throw msgpack::type_error();
    }
    // The size must match exactly, so a record with a missing or an extra field is refused.
    static const msgpack::object* array(const msgpack::object& from, std::uint32_t size) {
        expect(from.type == msgpack::type::ARRAY && from.via.array.size == size);
        return from.via.array.ptr;
    }

    template <class T>
    static void take(const msgpack::object& from, T& value) {
        if constexpr (Record<T>) {
            Reader reader(array(from, fieldCount(value)));
            T::fields(value, reader);
        } else if constexpr (std::is_enum_v<T>) {
            // A number without an enumerator gets through here. `Checker` catches it by the
            // field's range: a `Target` of 7 lies above `allViaServer`, which is 3.
            value = static_cast<T>(from.as<int>());
        } else {
            from.convert(value);
        }
    }
    template <int length>
    static void take(const msgpack::object& from, glm::vec<length, float>& vector) {
        Reader reader(array(from, length));
        for (int axis = 0; axis < length; ++axis)
            reader(vector[axis]);
    }
    template <class T>
    static void take(const msgpack::object& from, std::vector<T>& items) {
        expect(from.type == msgpack::type::ARRAY);
        // The unpacker has already held arrays to `limits::rooms`, so this makes at most 1000
        // items. The list's own, often smaller, bound is checked later.
        items.resize(from.via.array.size);
        Reader reader(from.via.array.ptr);
        for (T& item : items)
            reader(item);
    }
    template <class... Types>
    static void take(const msgpack::object& from, std::variant<Types...>& choice) {
        const msgpack::object* pair = array(from, 2);
        const auto index = pair[0].as<std::size_t>();
        // Without this an index past the last type would match no candidate below and leave the
        // variant as it was.
        expect(index < sizeof...(Types));
        // Turns the run-time index into a type: the fold counts through the alternatives and fills
        // in the one whose turn equals `index`. For index 2 the first two do nothing and the third
        // is read.
        std::size_t candidate = 0;
        ((candidate++ == index ? take(pair[1], choice.template emplace<Types>()) : void()), ...);
    }
    static void take(const msgpack::object& from, Properties& properties) {
        // A key that comes twice ends up with its later value, as both fill the same entry.
        expect(from.type == msgpack::type::MAP);
        for (const msgpack::object_kv& entry : from.via.map)
            take(entry.val, properties.entries[entry.key.as<std::string>()]);
    }

    const msgpack::object* next;
};

/// Holds every field to its range. The comparisons are written so that a NaN fails them.
struct Checker {
    // Once false it stays false, though the walk goes on to the last field.
    bool valid = true;

    void require(bool condition) { valid = valid && condition; }

    template <class T>
    void operator()(T value, field::Range<T> range) {
        require(value >= range.lowest && value <= range.highest);
    }
    // The default applies where no bound is given, as for the items of a string list: 0 to 64
    // bytes. Bytes count, not characters, so 22 characters of three bytes each are too long.
    void operator()(const std::string& text, field::Text length = field::optionalName) {
        require(std::ssize(text) >= length.shortest && std::ssize(text) <= length.longest && isPlainText(text));
    }
    void operator()(const std::string& text, field::Identifier) {
        require(!text.empty() && text.size() <= limits::nameBytes && std::ranges::all_of(text, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }));
    }
    template <class T>
    void operator()(const std::vector<T>& items, field::Items count = {limits::listItems}) {
        require(std::ssize(items) <= count.most);
        for (const T& item : items)
            (*this)(item);
    }
    // Chosen over the template for lists, so that values get their bound of 8 instead of the
    // default 32.
    void operator()(const Values& values) { (*this)(values, field::Items{limits::values}); }
    void operator()(const Properties& properties) {
        require(properties.entries.size() <= limits::properties);
        for (const auto& [key, value] : properties.entries)
            (*this)(key, field::Identifier{}), (*this)(value);
    }
    template <class... Types>
    void operator()(const std::variant<Types...>& choice) {
        // The visitor is passed by reference, so a failure inside the chosen alternative reaches
        // this same `valid`.
        std::visit(*this, choice);
    }
    template <Record T>
    void operator()(const T& record) {
        T::fields(record, *this);
    }
    template <int length>
    void operator()(const glm::vec<length, float>& vector) {
        for (int axis = 0; axis < length; ++axis)
            (*this)(vector[axis]);
    }
    void operator()(float number) { require(std::abs(number) <= limits::coordinate); }
    void operator()(double number) { require(std::abs(number) <= limits::seconds); }
    // Accepts an integer that comes without a range, such as a property's value. Without this
    // overload the call would be ambiguous between the other number types.
    void operator()(int) {}
    void operator()(bool) {}
};

bool inRange(const auto& message) {
    Checker checker;
    checker(message);
    return checker.valid;
}

std::string write(const auto& message) {
    Writer writer;
    writer(message);
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> read(std::string_view bytes, std::size_t maxBytes) {
    if (bytes.size() > maxBytes)
        return std::nullopt;
    // The unpacker allocates for the size that a header claims, before it has seen the contents.
    const msgpack::unpack_limit limit(limits::rooms, limits::properties, limits::chatBytes, 0, 0, limits::nesting);
    // Cut-off bytes, an oversized header and a wrong type surface as one of the two exceptions
    // caught below, and end in the same empty result as a field out of range.
    try {
        std::size_t used = 0;
        // The handle owns the tree that `Reader` points into, so it has to live until the message
        // is filled in.
        const msgpack::object_handle tree = msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
        Message message;
        Reader{&tree.get()}(message);
        // `used` is where the first value ended, so bytes left over after it refuse the whole
        // input.
        if (used == bytes.size() && inRange(message))
            return message;
    } catch (const msgpack::unpack_error&) {
    } catch (const msgpack::type_error&) {
    }
    return std::nullopt;
}

} // namespace

std::string encode(const Request& request) {
    return write(request);
}

std::string encode(const Notice& notice) {
    return write(notice);
}

std::optional<Request> decodeRequest(std::string_view bytes) {
    return read<Request>(bytes, limits::requestBytes);
}

std::optional<Notice> decodeNotice(std::string_view bytes) {
    return read<Notice>(bytes, limits::packetBytes);
}

bool isWellFormed(const Request& request) {
    return inRange(request);
}

} // namespace cinder::net

/*
 * Turns a picture value from the content into a handle on artwork found in the world's `Gallery`.
 * A plain name is looked up at each read. A table is checked and looked up only while its cache
 * slot is empty, and later reads copy the handle from there.
 */
#include "engine/render/picture.hpp"

#include "engine/render/artwork.hpp"
#include "engine/scene/world.hpp"

namespace cinder {
namespace {

Picture readRecoloured(const Source& source) {
    const Table& table = source.value.asTable();
    const Value* colours = table.find("recolour");
    // A misspelt `recolor` makes 1 field where `find` accounts for 0, so it is refused and not
    // passed over.
    if (table.items.size() != 1 || table.fields.size() != (colours ? 1 : 0))
        source.value.expected("{ name, recolour = { ... } }");

    Recolouring recolouring;
    if (colours)
        readEntry(source.with(*colours), "recolour", recolouring);
    for (const auto& [from, to] : recolouring)
        for (const std::string& colour : {from, to})
            if (colour.size() != 7 || colour[0] != '#' ||
                colour.find_first_not_of("0123456789abcdef", 1) != colour.npos)
                throw ContentError{fmt::format("recolour: expected \"#rrggbb\" in lower case, not '{}'", colour)};
    return Picture{source.world.get<Gallery>().find(table.items[0].asText(), recolouring)};
}

} // namespace

Picture Picture::named(World& world, std::string_view name) {
    return Picture{world.get<Gallery>().find(name)};
}

std::string_view Picture::name() const {
    return art ? art->name : std::string_view{};
}

Box Picture::box() const {
    return art ? art->symbol.box : Box{};
}

void read(const Source& source, Picture& out) {
    if (!source.value.isTable()) {
        out = Picture::named(source.world, source.value.asText());
        return;
    }
    // A reference to the slot itself, so that the assignment below fills it; if reading throws, it
    // stays empty. The type in the key is what makes the cast from `void` right.
    std::shared_ptr<const void>& cached = cachedAsset(source, typeid(Picture));
    if (!cached)
        cached = std::make_shared<Picture>(readRecoloured(source));
    out = *static_cast<const Picture*>(cached.get());
}

} // namespace cinder

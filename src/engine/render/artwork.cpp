/*
 * Splits SVG text into what its pictures share and the body of each symbol, then joins one body to
 * the shared part again to draw it at a given size and colouring. `Gallery::find` turns a name
 * into a sheet and a symbol, and `sheet` reads a file on first need and keeps the result. An
 * `Artwork` refers into those kept sheets, so it must not outlive its gallery. `rasterise` keeps
 * nothing: each call builds and draws the SVG afresh.
 */
#include "engine/render/artwork.hpp"

#include "engine/content/value.hpp"
#include "engine/scene/world.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cinder {
namespace {

using Sheet = Artwork::Sheet;

/// Cuts the first stretch from `open` to `close` out of the text, and returns what lay between the two.
std::optional<std::string> cutOut(std::string& text, std::string_view open, std::string_view close) {
    // An empty `open` matches at the very start, which is how `readSheet` takes the rest of a tag
    // up to its ">".
    const std::size_t start = text.find(open);
    if (start == std::string::npos)
        return std::nullopt;
    const std::size_t inside = start + open.size(), end = text.find(close, inside);
    if (end == std::string::npos)
        throw ContentError{fmt::format("'{}' is never closed", open)};
    std::string between = text.substr(inside, end - inside);
    text.erase(start, end + close.size() - start);
    return between;
}

std::string cutAttribute(std::string& tag, std::string_view name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    return cutOut(tag, fmt::format(" {}=\"", name), "\"").value_or("");
}

Box readViewBox(std::string numbers) {
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream stream{numbers};
    float x = 0, y = 0, width = 0, height = 0;
    if (!(stream >> x >> y >> width >> height) || width <= 0 || height <= 0)
        throw ContentError{"a picture needs a viewBox with a width and a height"};
    // SVG counts y downwards and a `Box` upwards, so "0 -10 20 30" becomes (0, -20) to (20, 10).
    return {{x, -y - height}, {x + width, -y}};
}

Sheet readSheet(std::string text) {
    // `cutAttribute` looks for a space before the name, which an attribute at the start of a line
    // would lack.
    std::ranges::replace(text, '\n', ' ');
    // Comments go first, or a "<symbol" inside one would be cut out as a picture.
    while (cutOut(text, "<!--", "-->")) {
    }
    Sheet sheet{.common = cutOut(text, "<svg", "</svg>").value_or("")};
    sheet.attributes = cutOut(sheet.common, "", ">").value_or("");
    // `rasterise` writes its own size and viewBox, and XML forbids giving an attribute twice.
    cutAttribute(sheet.attributes, "width");
    cutAttribute(sheet.attributes, "height");
    const std::string ownViewBox = cutAttribute(sheet.attributes, "viewBox");

    while (std::optional<std::string> body = cutOut(sheet.common, "<symbol", "</symbol>")) {
        std::string tag = cutOut(*body, "", ">").value_or("");
        const std::string id = cutAttribute(tag, "id");
        if (!sheet.symbols.try_emplace(id, Sheet::Symbol{readViewBox(cutAttribute(tag, "viewBox")), *body}).second)
            throw ContentError{fmt::format("there are two symbols '{}'", id)};
    }
    // Without symbols the whole drawing stays in `common`, so the body is empty.
    if (sheet.symbols.empty())
        sheet.symbols[""].box = readViewBox(ownViewBox);
    return sheet;
}

/// In one pass, so that two colours can change places.
void recolour(std::string& svg, const Recolouring& recolouring) {
    constexpr std::size_t length = std::string_view{"#rrggbb"}.size();
    // The search resumes past the "#" just written, so a new colour is not looked up in turn.
    // Letter case must match.
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1))
        if (const auto found = recolouring.find(std::string_view{svg}.substr(at, length)); found != recolouring.end())
            svg.replace(at, length, found->second);
}

} // namespace

Bitmap Artwork::rasterise(int width, int height) const {
    const Box& box = symbol.box;
    std::string svg = fmt::format(
        R"(<svg{} viewBox="{:f} {:f} {:f} {:f}" width="{}" height="{}" preserveAspectRatio="none">{}{}</svg>)",
        sheet.attributes, box.min.x, -box.max.y, box.size().x, box.size().y, width, height, sheet.common, symbol.body);
    recolour(svg, recolouring);

    // The stream reads `svg` in place, so recolouring has to come first. The loader leaves the
    // stream open, hence the deleter.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream{
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose};
    return Bitmap::take(IMG_LoadSVG_RW(stream.get()));
}

Gallery::Gallery(World& world) : folder(world.contentDir() + "/art/") {
    // Most pictures are symbols of their folder's file, and each would otherwise first look for a file of its own.
    std::error_code failed;
    // With an error code, a missing folder gives no files instead of an exception.
    for (auto entry = std::filesystem::recursive_directory_iterator{folder, failed};
         entry != std::filesystem::recursive_directory_iterator{}; entry.increment(failed))
        if (entry->path().extension() == ".svg")
            files.insert(entry->path().lexically_relative(folder).replace_extension().generic_string());
}

const Artwork& Gallery::find(std::string_view name, const Recolouring& recolouring) {
    std::string key{name};
    // The map is sorted, so equal recolourings give equal keys.
    for (const auto& [from, to] : recolouring)
        key.append(from).append(to);
    if (const auto known = artworks.find(key); known != artworks.end())
        return known->second;

    // A file of its own, or else a symbol of the file that its folder is named for.
    for (const std::size_t cut : {name.size(), name.rfind('/')}) {
        // "sky/stars/big" is sought as sky/stars/big.svg, then as symbol "big" of sky/stars.svg.
        const Sheet* file = sheet(name.substr(0, cut));
        if (!file)
            continue;
        const auto symbol = file->symbols.find(cut < name.size() ? name.substr(cut + 1) : "");
        if (symbol != file->symbols.end())
            return artworks
                .emplace(key, Artwork{std::string{name}, artworks.size(), *file, symbol->second, recolouring})
                .first->second;
    }
    throw ContentError{fmt::format("there is no picture '{}'", name)};
}

const Sheet* Gallery::sheet(std::string_view path) {
    if (const auto known = sheets.find(path); known != sheets.end())
        return known->second.get();
    if (!files.contains(path))
        return nullptr;

    // This stays null if the file cannot be opened, and the null is kept, so later calls do not
    // retry. A `ContentError` keeps nothing, so the next call reads again.
    std::unique_ptr<Sheet> found;
    if (const std::ifstream file{fmt::format("{}{}.svg", folder, path)}) {
        std::ostringstream text;
        text << file.rdbuf();
        try {
            found = std::make_unique<Sheet>(readSheet(std::move(text).str()));
        } catch (const ContentError& error) {
            throw error.within(fmt::format("art/{}.svg", path));
        }
    }
    return sheets.emplace(path, std::move(found)).first->second.get();
}

} // namespace cinder

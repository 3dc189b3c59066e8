/*
 * Turns a request for a scene into a built scene that replaces the current one. The load functions
 * only leave a single pending request, which `endFrame` carries out once its progress is ready and
 * its holder permits, while `open` and `openText` enter at once. Both ways end in `enter`. The
 * caller of a background load shares the `Loading` with the request, and follows or holds back the
 * change through it.
 */
#include "engine/scene/scenes.hpp"

#include "engine/content/lua_reader.hpp"
#include "engine/scene/builder.hpp"

#include <algorithm>
#include <filesystem>
#include <future>

namespace cinder {
namespace {

constexpr float progressPerFrame = 0.075f;

} // namespace

struct Scenes::Recipe {
    std::string name;
    std::string file; ///< Empty for a scene that does not exist.
    std::optional<std::string> text;

    Value read(const std::string& contentDir) const {
        if (file.empty())
            throw ContentError{fmt::format("there is no scene '{}'", name)};
        return text ? readLuaText(contentDir, *text, file) : readLuaFile(contentDir, file);
    }
};

struct Scenes::Request {
    Recipe recipe;
    std::future<Value> data;
    std::shared_ptr<Loading> loading;
};

Scenes::Scenes(World& owner) : world(owner) {
    const Value index = readLuaFile(world.contentDir(), "scenes/index.lua");
    for (const Value& entry : index.asTable().at("order").asList())
        entries.push_back({entry.asTable().at("name").asText(), entry.asTable().at("file").asText()});
}

Scenes::~Scenes() = default;

int Scenes::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

Scenes::Recipe Scenes::recipeFor(int index) const {
    // An index out of range gives a recipe without a file, which fails only when it is read.
    if (index < 0 || index >= std::ssize(entries))
        return {std::to_string(index)};
    const Entry& entry = entries[static_cast<std::size_t>(index)];
    return {entry.name, entry.file};
}

Scenes::Recipe Scenes::recipeFor(std::string_view name) const {
    const int index = indexOf(name);
    return index < 0 ? Recipe{std::string{name}} : recipeFor(index);
}

void Scenes::load(int index) {
    request(recipeFor(index), false);
}
void Scenes::load(std::string_view name) {
    request(recipeFor(name), false);
}
void Scenes::reload() {
    // The recipe carries any text it came from, so a scene opened from text can be reloaded too.
    request(currentRecipe ? *currentRecipe : Recipe{}, false);
}

std::shared_ptr<Scenes::Loading> Scenes::loadInBackground(int index) {
    return request(recipeFor(index), true);
}
std::shared_ptr<Scenes::Loading> Scenes::loadInBackground(std::string_view name) {
    return request(recipeFor(name), true);
}

std::shared_ptr<Scenes::Loading> Scenes::request(Recipe recipe, bool inBackground) {
    // A deferred read runs inside `data.get()` in `endFrame`; the other runs on its own thread.
    // The lambda copies what it needs, since `recipe` is moved from below.
    auto data = std::async(inBackground ? std::launch::async : std::launch::deferred,
                           [recipe, dir = world.contentDir()] { return recipe.read(dir); });
    auto loading = std::make_shared<Loading>(Loading{.progress = inBackground ? 0 : Loading::ready});
    // Replaces any earlier request. If that one is still being read in the background, this waits
    // for it, as the future of `std::async` blocks when destroyed.
    pending = std::make_unique<Request>(Request{std::move(recipe), std::move(data), loading});
    return loading;
}

void Scenes::open(const std::string& nameOrFile) {
    const std::filesystem::path path{nameOrFile};
    const Recipe recipe =
        path.extension() == ".lua" ? Recipe{path.stem(), std::filesystem::absolute(path)} : recipeFor(nameOrFile);
    // Unlike with `load`, a `ContentError` reaches the caller.
    enter(recipe, recipe.read(world.contentDir()));
}

void Scenes::openText(std::string_view lua) {
    // The file name is not opened here; it must not be empty, and it labels errors.
    const Recipe recipe{"Text", "scene text", std::string{lua}};
    enter(recipe, recipe.read(world.contentDir()));
}

void Scenes::endFrame() {
    if (!pending)
        return;
    Loading& loading = *pending->loading;
    // Progress counts frames, not what has been read, so `data.get()` may still have to wait. A
    // load in the foreground starts out ready and skips this.
    if (loading.progress < Loading::ready) {
        loading.progress = std::min(loading.progress + progressPerFrame, Loading::ready);
        return;
    }
    if (!loading.mayEnter)
        return;

    // Taken out first, because `enter` clears `pending` while it still uses the recipe.
    const std::unique_ptr<Request> request = std::move(pending);
    loading.done = true;
    try {
        // Also rethrows what the read threw. After a `ContentError` the old scene stays, with
        // `done` and `failed` both set.
        enter(request->recipe, request->data.get());
        loading.progress = 1;
    } catch (const ContentError& error) {
        loading.failed = true;
        world.log.error("{}", error.what());
    }
}

void Scenes::enter(const Recipe& recipe, const Value& data) {
    std::vector<std::unique_ptr<Object>> objects;
    try {
        // Built before anything is changed, so bad content leaves the current scene and its recipe
        // as they were.
        objects = Builder{world}.buildScene(data);
    } catch (const ContentError& error) {
        throw error.within(recipe.file);
    }
    // Drops a load that was still waiting. This comes before `replaceScene`, so a request made
    // during that call is kept.
    pending.reset();
    current = recipe.name;
    currentRecipe = std::make_unique<Recipe>(recipe);
    if (world.tracer)
        world.tracer("scene", current, "");
    world.replaceScene(std::move(objects));
}

} // namespace cinder

#pragma once

#include "engine/scene/world.hpp"

namespace cinder {

class Value;

/// The list of scenes, and the changes from one to the next: `world.get<Scenes>()`.
class Scenes : public System {
public:
    struct Entry {
        std::string name;
        std::string file;
    };

    /// A load in the background.
    struct Loading {
        static constexpr float ready = 0.9f;

        float progress = 0;   ///< Stays at `ready` until the scene may come in, and is 1 once it has.
        bool mayEnter = true; ///< Clear it to hold the finished scene back.
        bool done = false;
        bool failed = false; ///< It is over, but the scene did not load.
    };

    explicit Scenes(World& world);
    ~Scenes() override;

    /// In build order.
    const std::vector<Entry>& list() const { return entries; }
    /// -1 if there is no such scene.
    int indexOf(std::string_view name) const;
    const std::string& currentName() const { return current; }

    // These change the scene at the end of the frame, and the last request wins. A scene that does not exist or does
    // not load is a logged error, and the current one stays.

    void load(int index);
    void load(std::string_view name);
    /// Loads the current scene afresh, also if it came from a file outside the list.
    void reload();
    /// It takes the same few frames every time, so that runs can be repeated.
    std::shared_ptr<Loading> loadInBackground(int index);
    std::shared_ptr<Loading> loadInBackground(std::string_view name);

    // These change the scene at once, between frames, and throw `ContentError`.

    /// A scene's name, or the path of a Lua file.
    void open(const std::string& nameOrFile);
    void openText(std::string_view lua);

    void endFrame() override;

private:
    struct Recipe;
    struct Request;

    std::shared_ptr<Loading> request(Recipe recipe, bool inBackground);
    Recipe recipeFor(std::string_view name) const;
    Recipe recipeFor(int index) const;
    void enter(const Recipe& recipe, const Value& data);

    World& world;
    std::vector<Entry> entries;
    std::string current;
    std::unique_ptr<Recipe> currentRecipe;
    std::unique_ptr<Request> pending;
};

} // namespace cinder

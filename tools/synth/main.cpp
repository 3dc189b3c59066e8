/*
 * Renders each recipe of a Lua file into a WAV file of the recipe's name. A failure stops the run
 * with exit code 1, and a wrong number of arguments gives 2.
 */
#include "engine/content/lua_reader.hpp"
#include "synth/reader.hpp"
#include "synth/render.hpp"
#include "synth/wav.hpp"

#include <iostream>

namespace {

/// Leaves `folder` holding the sounds of one recipe file and nothing else.
void renderFile(const std::string& contentDir, const std::string& file, const std::filesystem::path& folder) {
    // Read before the old sounds are removed, so a recipe file that cannot be read leaves them in
    // place.
    const cinder::Value recipes = cinder::readLuaFile(contentDir, file);
    std::filesystem::create_directories(folder);
    for (const auto& old : std::filesystem::directory_iterator{folder})
        if (old.path().extension() == ".wav")
            std::filesystem::remove(old);

    for (const auto& [name, recipe] : recipes.asTable().fields) {
        try {
            synth::writeWav(folder / (name + ".wav"), synth::render(synth::readRecipe(recipe)));
        } catch (const std::runtime_error& error) {
            // Errors from rendering do not know which recipe they concern, so its name and then
            // the file are added here, from the inside outwards.
            throw cinder::ContentError{error.what()}.within(name).within(file);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: synth CONTENT_DIR sounds/FILE.lua OUTPUT_DIR\n";
        return 2;
    }
    try {
        renderFile(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

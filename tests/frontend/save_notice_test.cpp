#include "frontend/menu_stage.hpp"

#include <fstream>
#include <unistd.h>

namespace cinder::frontend {
namespace {

namespace fs = std::filesystem;

struct Place {
    std::string_view name;
    void (*spoil)(const fs::path& folder, const fs::path& file);
    std::size_t notes; ///< How often the player is told that progress is not saved.
};

class SaveNotice : public testing::TestWithParam<Place> {
protected:
    ~SaveNotice() override { fs::remove_all(folder, ignored); }

    std::error_code ignored;
    const fs::path folder = fs::temp_directory_path() / ("cinderfront-notice-" + std::to_string(getpid()));
};

// The game goes on where the save cannot be written, so the player must learn that what they win is not kept: once in
// the run, not at every visit to the menu.
TEST_P(SaveNotice, TellsOnceInARunThatProgressIsNotKept) {
    fs::remove_all(folder, ignored);
    GetParam().spoil(folder, folder / "save.sqlite");
    MenuStage stage;
    stage.prefs().open(folder / "save.sqlite");
    stage.openMenu();
    stage.open("Level1");
    stage.run(1);
    stage.openMenu();
    EXPECT_EQ(stage.timesOf("shown", "Not saved").size(), GetParam().notes);
    if (const auto shown = stage.timesOf("shown", "Not saved"); !shown.empty()) {
        EXPECT_GT(shown[0], stage.timesOf("hidden", "Start screen").at(0)) << "under the start screen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SaveNotice,
    testing::Values(
        Place{"Writable", [](const fs::path& folder, const fs::path&) { fs::create_directories(folder); }, 0},
        Place{"FolderIsAFile",
              [](const fs::path& folder, const fs::path&) {
                  std::ofstream{folder} << "a file where the folder should be";
              },
              1},
        Place{"SaveIsAFolder", [](const fs::path&, const fs::path& file) { fs::create_directories(file); }, 1}),
    [](const testing::TestParamInfo<Place>& test) { return std::string{test.param.name}; });

} // namespace
} // namespace cinder::frontend

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/text.hpp"
#include "support/stage.hpp"

namespace cinder {
namespace {

TEST(Gallery, ShowsTheSavedLanguageAndNothingOverflows) {
    const char* const titles[] = {"Settings", "Настройки", "Ajustes", "Einstellungen", "Opções"};
    for (int language = 1; language <= 5; ++language) {
        Stage stage;
        stage.world.get<Prefs>().set(saved::chosenLanguage, language);
        stage.open(GALLERY_SCENE);
        stage.frames(1);

        std::vector<std::string> shown;
        for (const Text* text : stage["Title"].findAllWithin<Text>())
            if (text->live())
                shown.push_back(text->text());
        EXPECT_THAT(shown, testing::ElementsAre(titles[language - 1]));
        EXPECT_THAT(stage.overflowingTexts(), testing::IsEmpty());
    }
}

} // namespace
} // namespace cinder

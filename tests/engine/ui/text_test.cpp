#include "engine/ui/paragraph.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"
#include "screen_test.hpp"

namespace cinder {
namespace {

using TextTest = ScreenTest;

std::string shownText(std::string_view markup) {
    std::u32string codes;
    for (const Letter& letter : parseMarkup(markup))
        codes += letter.code;
    return toUtf8(codes);
}

TEST(Markup, ColoursNestAndWhatIsNoTagIsShown) {
    const auto letters = parseMarkup("a<color=#ff0000>б<color=#00FF0000>c</color>d</color>e");
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[2].colour, (Colour{0, 1, 0, 0}));
    EXPECT_EQ(letters[3].colour, (Colour{1, 0, 0, 1}));
    EXPECT_FALSE(letters[4].colour);
    for (const char* text : {"1 < 2", "</color>", "<color=#12>", "<color=#123456", "€𝄞"})
        EXPECT_EQ(shownText(text), text);
    EXPECT_EQ(shownText("\xd0<\xff\xc0\x80\xe2\x82"), "�<���");
}

TEST(Markup, EscapedTextCannotOpenOrCloseATag) {
    for (const std::string hostile : {"</color>", "<color=red>x", "<", "<<color=#000000>"}) {
        const std::string line = coloured(escapeMarkup(hostile), {0, 0, 1}) + "!";
        EXPECT_EQ(shownText(line), hostile + "!");
        EXPECT_FALSE(parseMarkup(line).back().colour);
    }
}

TEST(Paragraph, BreaksAtSpacesAndInsideAWordOnlyIfItMust) {
    Fonts fonts;
    const auto lines = [&](std::string_view text, float width) {
        std::vector<std::string> all;
        for (const auto& line : Paragraph{fonts, parseMarkup(text), Weight::regular, width}.lines)
            all.push_back(toUtf8(fromUtf8(text).substr(line.first, line.end - line.first)));
        return all;
    };
    const float three = 3.5f * fonts.advance(U'ж', Weight::regular);
    EXPECT_THAT(lines("жж жжж ж\n\nж", three), testing::ElementsAre("жж ", "жжж ", "ж", "", "ж"));
    EXPECT_THAT(lines("жжжжж", three), testing::ElementsAre("жжж", "жж"));
    EXPECT_THAT(lines("жж", 0), testing::ElementsAre("ж", "ж"));
}

TEST_F(TextTest, ShrinksUntilItFitsAndThenOverflows) {
    show(R"(widget("Label", 0, 0, 150, 40, { "Text", text = "OK", size = 32, minSize = 16 }))");
    Text& text = stage.get<Text>("Label");
    EXPECT_EQ(text.shownSize(), 32);
    text.setText("Einstellungen");
    EXPECT_THAT(text.shownSize(), testing::AllOf(testing::Gt(16), testing::Lt(32)));
    EXPECT_THAT(stage.overflowingTexts(), testing::IsEmpty());
    text.setText("Einstellungen zurücksetzen");
    EXPECT_EQ(stage.overflowingTexts().size(), 1u);
}

TEST_F(TextTest, AFittedRectangleGrowsWithItsLines) {
    show(R"(widget("Chat", 0, 0, 300, 0, { "Text", text = "one", size = 20, wrap = true, fit = true }))");
    stage.get<Text>("Chat").setText("one\ntwo\nthree");
    stage.frames(1);
    EXPECT_NEAR(Rect::of(stage["Chat"]).size().y, 20 + 40 * Fonts::lineHeight, 0.01f);
    EXPECT_FALSE(stage.get<Text>("Chat").overflows());
}

TEST_F(TextTest, AFieldEditsLettersAndKeepsTheKeysToItself) {
    show(R"(widget("Field", 0, 0, 300, 60, { "Text" },
                   { "TextField", label = ref "Field", maxLength = 4, onSubmit = { { show = ref "Sent" } } }),
            widget("Back", 0, 200, 80, 80, { "Button", keys = { "Escape", "Return", "B" }, onPress = { { show = ref "Left" } } }),
            marker "Sent", marker "Left")");
    TextField& field = stage.get<TextField>("Field");
    stage.tap("Field");
    input.type("я\n<ёжик");
    for (const Key key : {Key::left, Key::backspace, Key::b})
        stage.press(key);
    EXPECT_EQ(field.text(), "я<ж");
    EXPECT_EQ(shownText(stage.get<Text>("Field").text()), "я<ж");

    stage.press(Key::enter);
    EXPECT_TRUE(marked("Sent"));
    stage.tap("Field");
    stage.press(Key::escape);
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(marked("Left"));
    stage.press(Key::escape);
    EXPECT_TRUE(marked("Left"));

    stage.tap("Field");
    stage["Field"].hide();
    stage.frames(1);
    EXPECT_FALSE(input.typing);
}

TEST_F(TextTest, ALongFieldShowsAsMuchAsFitsAroundTheCaret) {
    show(R"(widget("Field", 0, 0, 120, 60, { "Text", size = 24 }, { "TextField", label = ref "Field" }))");
    const std::u32string typed = U"the quick brown fox jumps over the lazy dog";
    const Text& label = stage.get<Text>("Field");
    const auto shown = [&] { return fromUtf8(label.text()); };
    const auto fitsJust = [&](std::u32string_view part, std::u32string_view longer) {
        EXPECT_LE(label.widthOf(part), 120);
        EXPECT_GT(label.widthOf(longer), 120);
    };
    stage.tap("Field");
    input.type(toUtf8(typed));
    stage.frames(1);
    const std::u32string tail = shown();
    ASSERT_TRUE(typed.ends_with(tail));
    fitsJust(tail, typed.substr(typed.size() - tail.size() - 1));

    stage.press(Key::escape);
    stage.frames(1);
    const std::u32string head = shown();
    ASSERT_TRUE(typed.starts_with(head));
    fitsJust(head, typed.substr(0, head.size() + 1));
}

} // namespace
} // namespace cinder

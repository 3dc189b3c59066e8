/*
 * Turns colour tags into terminal escape codes, or drops them when the output takes no colour, and
 * checks that other text can't control the terminal.
 */
#include "engine/base/markup.hpp"

#include <gtest/gtest.h>

namespace cinder {
namespace {

TEST(ForTerminal, ShowsTheTagsInColourOnATerminalAndDropsThemElsewhere) {
    const std::string line = "<color=magenta>(Lobby)</color> <color=red>No open game was found. <<3 "
                             "<color=#00ff00>ok</color>!</color>";
    EXPECT_EQ(forTerminal(line, false), "(Lobby) No open game was found. <3 ok!");
    // Closing the inner tag returns to the red around it; closing the outer one restores the
    // default colour.
    EXPECT_EQ(forTerminal(line, true), "\x1b[38;2;255;89;255m(Lobby)\x1b[39m \x1b[38;2;255;77;64mNo open game was "
                                       "found. <3 \x1b[38;2;0;255;0mok\x1b[38;2;255;77;64m!\x1b[39m");
    // Without tags the line is left alone, so even `<<` stays doubled.
    for (const bool inColour : {false, true})
        EXPECT_EQ(forTerminal("Saved 3 << 4 in <b>", inColour), "Saved 3 << 4 in <b>") << "a line with no tags";
    // The tab survives, while the two bytes C2 9B are one control character and become one mark.
    // The literal is split because `2` would otherwise be read as part of the hex escape.
    for (const bool inColour : {false, true})
        EXPECT_EQ(forTerminal("refused \x1b]0;owned\x07\tLevel\r\xc2\x9b"
                              "2J",
                              inColour),
                  "refused \uFFFD]0;owned\uFFFD\tLevel\uFFFD\uFFFD2J")
            << "a peer's text that would drive the terminal";
}

} // namespace
} // namespace cinder

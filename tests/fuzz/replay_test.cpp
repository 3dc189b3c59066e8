/*
 * Runs each file of the corpus folder through the fuzz entry point as an ordinary test.
 */
#include "net_fuzz.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

TEST(NetFuzz, ReplaysTheCorpus) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORPUS_DIR)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        // A fault aborts, so the last name printed is the culprit.
        std::cout << entry.path().filename() << std::endl;
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    // Keeps an empty folder from passing as a success.
    EXPECT_GT(replayed, 0);
}

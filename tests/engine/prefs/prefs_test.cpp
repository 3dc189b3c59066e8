/*
 * Checks that preferences survive from one run of the game to the next, and what becomes of a save
 * that is damaged, altered, unreadable or cut off halfway. A Launch stands for one run: it opens
 * the save, and a second Launch on the same file shows what really reached the disk and not what
 * the first still holds in memory. SavedPrefs gives each test a path in a folder of its own and
 * clears it away afterwards. The last test goes below this level and kills a separate process
 * while it writes.
 */
#include "engine/prefs/prefs.hpp"

#include "engine/prefs/save_file.hpp"
#include "support/raw_save.hpp"
#include "support/stage.hpp"

#include <bit>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace cinder {
namespace {

namespace fs = std::filesystem;

// The default of -1 tells a missing count from a saved one.
constexpr IntKey coins{"coins", -1};

/// One run of the game on a save.
struct Launch {
    explicit Launch(const fs::path& file) {
        // Redirected before opening, so that complaints about the save itself are caught.
        world.log.redirect([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        prefs.open(file);
    }

    Kinds kinds;
    // Declared before the world and so destroyed after it: a line logged while the world shuts
    // down still has somewhere to go.
    std::vector<std::string> log;
    World world{kinds, testDataDir()};
    Prefs& prefs = world.get<Prefs>();
};

class SavedPrefs : public testing::Test {
protected:
    ~SavedPrefs() override { fs::remove_all(folder); }

    // Opens the file afresh for each call, so changes pending in another Launch do not show.
    int savedCoins() const { return Launch{file}.prefs.get(coins); }

    void saveCoins(int count) const {
        Launch run{file};
        run.prefs.set(coins, count);
        run.prefs.save();
    }

    // The process number keeps test programs that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("cinderfront-prefs-" + std::to_string(getpid()));
    const fs::path file = folder / "save.db";
};

TEST_F(SavedPrefs, ValuesComeBackExactlyAndKeysAreToldApart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 24 bytes up to the last space and 6 for the three Cyrillic letters.
    const std::string awkward{"'); DROP TABLE prefs; \0 Имя", 30};
    // Bit patterns, because comparing floats would miss a change here: a negative zero equals
    // zero, and a NaN does not equal even itself.
    const std::uint32_t floatBits[] = {0x3dcccccd, 0x80000000, 0x00000001, 0x7fc01234};
    {
        Launch run{file};
        run.prefs.set(FlagKey{"eagle", 8});
        run.prefs.set(TextKey{"Eagle"}, "2");
        run.prefs.set(TextKey{"empty"}, "");
        run.prefs.set(TextKey{awkward}, awkward);
        // Begins with the Cyrillic letter that looks like a C. The key must not be mistaken for
        // "Car" below.
        run.prefs.set(IntKey{"\u0421ar"}, INT32_MIN);
        for (const std::uint32_t bits : floatBits)
            run.prefs.set(FloatKey{std::to_string(bits)}, std::bit_cast<float>(bits));
        run.prefs.save();
    }
    const Launch next{file};
    EXPECT_TRUE(next.prefs.isSet({"eagle", 8}));
    EXPECT_FALSE(next.prefs.isSet({"eagle", 1}));
    EXPECT_EQ(next.prefs.get(TextKey{"Eagle"}), "2");
    // The key exists but holds a text, so an integer key gets its own default.
    EXPECT_EQ(next.prefs.get(IntKey{"Eagle", 7}), 7) << "it holds another type";
    EXPECT_FALSE(next.prefs.has(IntKey{"Eagle"}));
    EXPECT_TRUE(next.prefs.has(TextKey{"empty"}));
    EXPECT_EQ(next.prefs.get(TextKey{awkward}), awkward);
    EXPECT_EQ(next.prefs.get(IntKey{"\u0421ar"}), INT32_MIN);
    EXPECT_FALSE(next.prefs.has(IntKey{"Car"}));
    for (const std::uint32_t bits : floatBits)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(next.prefs.get(FloatKey{std::to_string(bits)})), bits);
}

TEST_F(SavedPrefs, PendingChangesGoOutAtASceneChangeAPauseAndQuit) {
    Launch run{file};
    run.prefs.set(coins, 1);
    run.world.advance(1);
    // A second of play alone does not write the change; the scene change after it does.
    EXPECT_EQ(savedCoins(), -1);
    run.world.replaceScene({});
    EXPECT_EQ(savedCoins(), 1);

    run.prefs.remove(coins.name);
    // A removal is a pending change like any other, so the default comes back.
    run.world.pauseApp(true);
    EXPECT_EQ(savedCoins(), -1);

    run.prefs.set(coins, 3);
    run.world.quitApp();
    EXPECT_EQ(savedCoins(), 3);

    run.prefs.removeAll();
    run.prefs.save();
    EXPECT_TRUE(readSave(file).empty());
}

TEST_F(SavedPrefs, EachDamagedSaveIsSetAsideUnderANameOfItsOwn) {
    saveCoins(5);
    // The file no longer has the size its contents call for.
    fs::resize_file(file, 5000);
    EXPECT_THAT(Launch{file}.log, testing::ElementsAre(testing::HasSubstr("damaged")));

    // The temporary stream closes at the end of the line, so its 21 characters are in the file
    // before the next launch opens it.
    std::ofstream{file} << "not a database at all";
    saveCoins(6);
    EXPECT_EQ(savedCoins(), 6);
    // The numbers count up, so the second damaged save does not replace the first.
    EXPECT_EQ(fs::file_size(folder / "save.db.damaged-1"), 5000);
    EXPECT_EQ(fs::file_size(folder / "save.db.damaged-2"), 21);
}

// Another version's table, or an edited one, took none of our rows, so that every save failed. Its rows are kept, and
// so is what else the file holds.
TEST_F(SavedPrefs, ATableOfAnotherShapeIsMadeOursAgainWithItsRows) {
    saveCoins(5);
    // The added column takes no nulls, and so a row now needs three values. The extra table stands
    // for foreign contents that must survive the repair.
    editSave(file, "ALTER TABLE prefs ADD COLUMN note TEXT NOT NULL DEFAULT '';"
                   "INSERT INTO prefs VALUES ('name', 'Ann', 'typed in by hand');"
                   "CREATE TABLE notes (line); INSERT INTO notes VALUES ('kept')");
    {
        Launch run{file};
        EXPECT_EQ(run.prefs.get(coins), 5);
        run.prefs.set(coins, 6);
        run.prefs.save();
        EXPECT_THAT(run.log, testing::IsEmpty());
    }
    EXPECT_EQ(readSave(file), (SavedValues{{"coins", 6}, {"name", "Ann"}}));
    EXPECT_NO_THROW(editSave(file, "SELECT line FROM notes")) << "the other table is gone";
}

TEST_F(SavedPrefs, ASaveThatFailsIsLoggedOnceAndTriedAgain) {
    // A plain file takes the folder's name, so the save has nowhere to go.
    std::ofstream{folder} << "a file where the folder should be";
    Launch run{file};
    run.prefs.set(coins, 40);
    run.prefs.save();
    // Time passes for further attempts, yet the log keeps its single line.
    run.world.advance(10);
    EXPECT_THAT(run.log, testing::ElementsAre(testing::HasSubstr("Cannot save")));
    EXPECT_EQ(run.prefs.get(coins), 40);

    fs::remove(folder);
    // No new change and no call to save: the value still pending goes out by itself once the way
    // is clear.
    run.world.advance(10);
    EXPECT_EQ(savedCoins(), 40);
}

TEST_F(SavedPrefs, ASaveThatCannotBeReadIsNotWrittenOver) {
    saveCoins(900);
    fs::rename(file, folder / "away");
    // A folder in place of the file makes opening fail though the contents are not damaged.
    fs::create_directory(file);
    Launch run{file};
    EXPECT_THAT(run.log, testing::ElementsAre(testing::HasSubstr("Cannot read")));

    fs::remove(file);
    fs::rename(folder / "away", file);
    // The old save is back, but this run never read it. Writing now would lose the 900 coins it
    // knows nothing of.
    run.prefs.set(coins, 10);
    run.prefs.save();
    EXPECT_EQ(savedCoins(), 900);
}

/// Enough to fill many pages of the file, all of which change with the number.
SavedValues stateNumber(int number) {
    SavedValues values{{"number", number}};
    // A hundred texts of 300 letters make 30,000 bytes, and the letter differs between
    // neighbouring numbers, so a mixture of two states matches neither.
    for (int i = 0; i < 100; ++i)
        values["key" + std::to_string(i)] = std::string(300, static_cast<char>('a' + number % 26));
    return values;
}

TEST_F(SavedPrefs, AWriterKilledAtAnyMomentLeavesTheOldStateOrTheNew) {
    using Time = std::chrono::steady_clock;
    const auto began = Time::now();
    for (int number = 0; number <= 5; ++number)
        writeSave(file, stateNumber(number));
    // Dividing by six microseconds gives the time of one save as a plain number: 12 ms for the six
    // saves would give 2000.
    const auto microsecondsToSave = (Time::now() - began) / std::chrono::microseconds{6};

    Random random;
    int last = 5, cutShort = 0;
    for (int round = 0; round < 200; ++round) {
        int attempts[2];
        ASSERT_EQ(pipe(attempts), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child sends each number before it starts to save it. The last number in the pipe is
        // thus the save that was under way, and the one before it was finished.
        if (writer == 0)
            for (int number = last + 1; write(attempts[1], &number, sizeof number) > 0; ++number)
                writeSave(file, stateNumber(number));
        // The parent must give up its own writing end, or the reading loop below would wait for
        // ever after the child's death.
        close(attempts[1]);

        int attempted = 0;
        // Waits until the child has begun, so that the delay is not spent on its start.
        ASSERT_GT(::read(attempts[0], &attempted, sizeof attempted), 0);
        // Up to twice the time of a save, which spreads the kills over different moments of
        // writing.
        usleep(random.below(static_cast<int>(2 * microsecondsToSave)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Empties the pipe until its end and keeps the last number sent.
        while (::read(attempts[0], &attempted, sizeof attempted) > 0) {
        }
        close(attempts[0]);
        // A journal left behind shows that the kill came during a save. It is looked for before
        // readSave opens the file, which may clear it away.
        cutShort += fs::exists(file.string() + "-journal");

        const SavedValues found = readSave(file);
        ASSERT_TRUE(found == stateNumber(attempted) || found == stateNumber(attempted - 1)) << "round " << round;
        // The next child goes on from the state really in the file, so that the number before its
        // first attempt is again the old state.
        last = std::get<int>(found.at("number"));
    }
    EXPECT_GT(cutShort, 0) << "no kill came in the middle of a save";
}

} // namespace
} // namespace cinder

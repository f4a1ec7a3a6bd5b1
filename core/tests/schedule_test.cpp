#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/schedule.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const PoolSchedule& schedule) {
    MemoryDevice device;
    EXPECT_TRUE(writeSchedule(schedule, device));
    return device.bytes();
}

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScheduleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("varno_schedule_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string path() const { return (dir_ / ScheduleFileName).string(); }
    fs::path dir_;
};

TEST(ScheduleFormat, NewScheduleIs4119BytesWithItsTables) {
    PoolSchedule schedule;
    std::vector<std::uint8_t> bytes = bytesOf(schedule);
    ASSERT_EQ(bytes.size(), 4119u);
    const std::uint8_t head[] = {0x05, 0x00, 'U',  'I',  'O',  'G',  'D',  0x32, 0x00,
                                 0x0E, 0x01, 0x0E, 0x01, 0x1E, 0x00, 0xEC, 0x03};
    EXPECT_TRUE(std::equal(std::begin(head), std::end(head), bytes.begin()));
    for (int w = 1; w <= 18; ++w) {
        EXPECT_EQ(bytes[4065 + w - 1], w <= 17 ? 15 : 0) << "week " << w;
        int slots = bytes[4083 + 2 * (w - 1)] | (bytes[4084 + 2 * (w - 1)] << 8);
        EXPECT_EQ(slots, 15 * std::min(w, 17)) << "week " << w;
    }
}

TEST_F(ScheduleFileTest, MissingFileAnsweredYesCreatesANewOne) {
    testing::ScriptedPort port;
    port.expectBeep().expectMessage("NFLSCHED.DTW file not found!\nCreate new one?",
                                    MessageIcon::Question, MessageButtons::YesNo, Answer::Yes,
                                    Answer::Yes);
    PoolSchedule schedule;
    schedule.game(1, 0).setVisitor(3);
    ASSERT_TRUE(LoadScheduleFile(schedule, path(), port));
    EXPECT_EQ(fs::file_size(path()), 4119u);
    EXPECT_EQ(schedule.game(1, 0).visitor(), 0);
    EXPECT_EQ(schedule.gamesPerWeek(18), 0);
    EXPECT_EQ(fileBytes(path()), bytesOf(PoolSchedule()));
}

TEST_F(ScheduleFileTest, MissingFileAnsweredNoTellsHowToRecover) {
    testing::ScriptedPort port;
    port.expectBeep()
        .expectMessage("NFLSCHED.DTW file not found!\nCreate new one?", MessageIcon::Question,
                       MessageButtons::YesNo, Answer::No, Answer::Yes)
        .expectMessage("Click OK to quit, move NFLSCHED.DTW into the same directory as "
                       "VARNOW.EXE, then restart VARNO.",
                       MessageIcon::Information);
    PoolSchedule schedule;
    EXPECT_FALSE(LoadScheduleFile(schedule, path(), port));
    EXPECT_FALSE(fs::exists(path()));
}

TEST_F(ScheduleFileTest, SaveThenLoadKeepsEveryField) {
    PoolSchedule schedule;
    GameRecord& g = schedule.game(3, 9);
    g.setVisitor(4);
    g.setHome(1);
    g.setWinner(31);
    g.setSpread(107.5);
    g.setWinPoints(17);
    g.setLosePoints(17);
    schedule.setGamesPerWeek(3, 10);
    ASSERT_TRUE(SaveScheduleFile(schedule, path()));

    testing::ScriptedPort port;
    PoolSchedule loaded;
    loaded.ScheduleDirty = true;
    ASSERT_TRUE(LoadScheduleFile(loaded, path(), port));
    EXPECT_FALSE(loaded.ScheduleDirty);
    EXPECT_EQ(bytesOf(loaded), bytesOf(schedule));
    EXPECT_TRUE(loaded.WeekComplete(3));
    EXPECT_EQ(loaded.MondayTotal(3), 34);
}

} // namespace
} // namespace varno

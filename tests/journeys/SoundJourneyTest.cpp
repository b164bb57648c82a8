// Sound without speakers: the game runs headless with the mixer's output recorded, and sox reads
// the loudness of stretches of the recording. The recording starts when start-up has finished.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

class SoundJourney : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("pomvale_sound_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Plays the game for the start-up and then `seconds`, recording after start-up.
    std::string Record(const std::string& actions, double seconds) {
        const std::string file = (folder_ / "cap.wav").string();
        const int frames = 200 + static_cast<int>(seconds * 60.0);
        RunGame("--headless --offline --frames " + std::to_string(frames) + " --record '" + file + "' " +
                actions);
        EXPECT_TRUE(fs::exists(file)) << "no recording";
        return file;
    }

    fs::path folder_;
};

TEST_F(SoundJourney, ADialogPushedAtOneSecondIsHeardOverSilenceWithMusicOff) {
    const std::string file = Record("--at '0 music off' --at '1.0 push otherui/Common_Message_Dialog'", 2.0);
    EXPECT_GT(SoxStat(file, 0.95, 0.4, "RMS lev dB"), -40.0) << "the open sound";
    EXPECT_LT(SoxStat(file, 0.3, 0.4, "RMS lev dB"), -60.0) << "before the push";
}

TEST_F(SoundJourney, TheHomeMusicPlaysOnceTheGameIsUp) {
    const std::string file = Record("", 1.5);
    EXPECT_GT(SoxStat(file, 0.3, 0.4, "RMS lev dB"), -40.0);
    EXPECT_GT(SoxStat(file, 1.0, 0.4, "RMS lev dB"), -40.0);
}

TEST_F(SoundJourney, WithMusicOffTheWholeCaptureStaysSilent) {
    const std::string file = Record("--at '0 music off'", 2.0);
    EXPECT_LT(SoxStat(file, 0.0, 0.0, "RMS Pk dB"), -60.0);
    EXPECT_LT(SoxStat(file, 0.0, 0.0, "RMS lev dB"), -60.0);
}

}  // namespace
}  // namespace journeys

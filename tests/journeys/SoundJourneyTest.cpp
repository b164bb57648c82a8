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

    // Plays the game for the splash, the start-up and then `seconds` on the home screen, recording
    // after start-up; `home_` is where in the recording the home screen opened.
    std::string Record(const std::string& actions, double seconds) {
        const std::string file = (folder_ / "cap.wav").string();
        const int frames = 330 + static_cast<int>(seconds * 60.0);
        const std::vector<std::string> lines =
            RunGame("--headless --offline --trace flow " + profile_.Argument() + " --frames " +
                    std::to_string(frames) + " --record '" + file + "' " + actions);
        home_ = HomeShownAt(lines);
        EXPECT_LT(home_, 0.3) << "the home screen did not open at the start of the recording";
        EXPECT_TRUE(fs::exists(file)) << "no recording";
        return file;
    }

    fs::path folder_;
    const Profile profile_;
    double home_ = 0.0;
};

TEST_F(SoundJourney, ADialogPushedAtOneSecondIsHeardOverSilenceWithMusicOff) {
    const std::string file = Record("--at '0 music off' --at '1.0 push otherui/Common_Message_Dialog'", 2.0);
    EXPECT_GT(SoxStat(file, 0.95, 0.4, "RMS lev dB"), -40.0) << "the open sound";
    EXPECT_LT(SoxStat(file, 0.3, 0.4, "RMS lev dB"), -60.0) << "before the push";
}

TEST_F(SoundJourney, TheHomeMusicPlaysOnceTheGameIsUp) {
    const std::string file = Record("", 1.5);
    EXPECT_GT(SoxStat(file, home_ + 0.2, 0.4, "RMS lev dB"), -40.0);
    EXPECT_GT(SoxStat(file, home_ + 0.9, 0.4, "RMS lev dB"), -40.0);
}

TEST_F(SoundJourney, WithMusicOffTheWholeCaptureStaysSilent) {
    const std::string file = Record("--at '0 music off'", 2.0);
    EXPECT_LT(SoxStat(file, 0.0, 0.0, "RMS Pk dB"), -60.0);
    EXPECT_LT(SoxStat(file, 0.0, 0.0, "RMS lev dB"), -60.0);
}

}  // namespace
}  // namespace journeys

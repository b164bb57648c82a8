#pragma once

#include <string>
#include <vector>

namespace journeys {

// The lines that `pomvale run ARGUMENTS` printed, its log left out.
std::vector<std::string> RunGame(const std::string& arguments);
// The lines of `pomvale ARGUMENTS` (any command), its log left out.
std::vector<std::string> RunCommand(const std::string& arguments);

// A save folder for one test, removed with it: a player at `level` (past the first level, the game
// opens on the home screen).
class Profile {
public:
    explicit Profile(int level = 17);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    // "--data-dir FOLDER" for the run's arguments.
    std::string Argument() const;
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

// The journey time at which the home screen opened ("flow ShowHomeDone ... time T", printed with
// --trace flow); journeys time what they do and measure from it. NaN when it never opened.
double HomeShownAt(const std::vector<std::string>& lines);

// A figure of `sox FILE -n [trim START LENGTH] stats` ("RMS lev dB", "RMS Pk dB"); NaN when sox
// gave none. A LENGTH of 0 takes the whole file.
double SoxStat(const std::string& file, double start, double length, const std::string& figure);

}  // namespace journeys

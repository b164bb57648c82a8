#pragma once

#include <string>
#include <vector>

namespace journeys {

// The lines that `pomvale run ARGUMENTS` printed, its log left out.
std::vector<std::string> RunGame(const std::string& arguments);
// The lines of `pomvale ARGUMENTS` (any command), its log left out.
std::vector<std::string> RunCommand(const std::string& arguments);

// A figure of `sox FILE -n [trim START LENGTH] stats` ("RMS lev dB", "RMS Pk dB"); NaN when sox
// gave none. A LENGTH of 0 takes the whole file.
double SoxStat(const std::string& file, double start, double length, const std::string& figure);

}  // namespace journeys

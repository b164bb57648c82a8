/*
 * Runs shell commands and returns their output as lines, which the journeys search for events,
 * times and figures. One pipe reader serves both the game's binary, whose error stream is dropped,
 * and sox, whose error stream is merged in. A profile fills its save folder through the game's own
 * command and deletes it on destruction, so it must outlive the runs that use it.
 */
#include "journeys/JourneyRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

namespace journeys {
namespace {

std::vector<std::string> Lines(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::array<char, 4096> buffer{};
    std::string pending;
    while (fgets(buffer.data(), buffer.size(), pipe)) {
        pending += buffer.data();
        // fgets takes at most 4095 characters, so a longer line comes in pieces: one of 5000 is
        // joined from two reads before it is stored.
        if (!pending.empty() && pending.back() == '\n') {
            pending.pop_back();
            lines.push_back(pending);
            pending.clear();
        }
    }
    if (!pending.empty()) lines.push_back(pending);
    pclose(pipe);
    return lines;
}

}  // namespace

std::vector<std::string> RunGame(const std::string& arguments) { return RunCommand("run " + arguments); }

std::vector<std::string> RunCommand(const std::string& arguments) {
    return Lines(std::string(POMVALE_BINARY_DIR) + "/pomvale " + arguments + " 2>/dev/null");
}

Profile::Profile(int level) {
    static int counter = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel test processes apart, the counter several profiles within one
    // process.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("pomvale_journey_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
         (test ? std::string(test->name()) : std::string("run")));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    folder_ = folder.string();
    RunCommand("playerdata new --level " + std::to_string(level) + " --out '" + folder_ + "'");
}

Profile::~Profile() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Profile::Argument() const { return "--data-dir '" + folder_ + "'"; }

double HomeShownAt(const std::vector<std::string>& lines) {
    const std::regex shown(R"(flow ShowHomeDone frame \d+ time ([\d.]+))");
    std::smatch match;
    for (const std::string& line : lines)
        if (std::regex_match(line, match, shown)) return std::stod(match[1]);
    return NAN;
}

double SoxStat(const std::string& file, double start, double length, const std::string& figure) {
    std::ostringstream command;
    command << "sox '" << file << "' -n";
    if (length > 0.0) command << " trim " << start << ' ' << length;
    // sox prints its statistics on the error stream, while the pipe carries only standard output.
    command << " stats 2>&1";
    for (const std::string& line : Lines(command.str())) {
        // The first value after the name is the overall one; those of the channels follow it.
        if (line.rfind(figure, 0) != 0) continue;
        std::istringstream values(line.substr(figure.size()));
        std::string first;
        values >> first;
        if (first == "-inf") return -INFINITY;
        return std::strtod(first.c_str(), nullptr);
    }
    return NAN;
}

}  // namespace journeys

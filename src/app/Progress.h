#pragma once

#include <chrono>
#include <string>

namespace app {

// How far a long command has come, on standard error: done/total, plays a second and the time
// left. On a terminal one line redrawn in place a few times a second; on a pipe or into a file one
// line for each tenth of the work, so that a log keeps ten lines whatever its length.
class Progress {
public:
    Progress(std::string what, long total);
    ~Progress();
    void Advance(long count = 1);

private:
    void Print(bool last);

    std::string what_;
    long total_;
    long done_ = 0;
    int tenthsShown_ = 0;
    bool terminal_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace app

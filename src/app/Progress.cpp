/*
 * Keeps a count against a total and reports it on standard error. Advance decides when a line is
 * due, and Print works out the rate and the time left from the average since construction.
 */
#include "app/Progress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace app {

// A total below 1 becomes 1, so the divisions by total_ never meet zero.
Progress::Progress(std::string what, long total)
    : what_(std::move(what)), total_(std::max(1L, total)), terminal_(isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()), lastDrawn_(start_) {}

Progress::~Progress() {
    // The redrawn line has no newline of its own, so later output would run on from it.
    if (terminal_ && done_ > 0) std::fputs("\n", stderr);
}

void Progress::Advance(long count) {
    done_ = std::min(total_, done_ + count);
    const auto now = std::chrono::steady_clock::now();
    if (terminal_) {
        if (done_ == total_ || now - lastDrawn_ >= std::chrono::milliseconds(250)) {
            lastDrawn_ = now;
            Print(done_ == total_);
        }
        return;
    }
    const int tenths = static_cast<int>(done_ * 10 / total_);
    // One call may cross several tenths: going from 1 to 7 of 20 prints three lines with the same
    // count.
    while (tenthsShown_ < tenths) {
        ++tenthsShown_;
        Print(tenthsShown_ == 10);
    }
}

void Progress::Print(bool last) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = seconds > 0.0 ? done_ / seconds : 0.0;
    const double left = rate > 0.0 ? (total_ - done_) / rate : 0.0;
    const std::string line = fmt::format("{} {}/{} ({:.0f} %), {:.1f} plays/s, {}", what_, done_, total_,
                                         100.0 * done_ / total_, rate,
                                         last ? fmt::format("done in {:.0f} s", seconds)
                                              : fmt::format("about {:.0f} s left", left));
    if (terminal_) {
        std::fprintf(stderr, "\r%s\x1b[K", line.c_str());
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::fflush(stderr);
}

}  // namespace app

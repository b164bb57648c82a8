/*
 * Keeps one clock function for the whole process, created on first use and called afresh for each
 * query.
 */
#include "game/match3/rules/QEraseGameTime.h"

#include <utility>

namespace {

std::function<float()>& Source() {
    static std::function<float()> source;
    return source;
}

}  // namespace

float QEraseGameTime::Now() { return Source() ? Source()() : 0.0f; }

void QEraseGameTime::SetSource(std::function<float()> source) { Source() = std::move(source); }

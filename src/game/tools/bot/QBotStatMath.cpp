/*
 * Reduces the bot's win counts and samples to the figures the report prints. The functions share
 * no state and leave their input as it is, sorting a copy or a list of indices where order
 * matters. Spearman is the plain correlation formula applied to what Ranks returns. Input too
 * small to divide by is answered before the arithmetic starts.
 */
#include "game/tools/bot/QBotStatMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

std::vector<double> Ranks(std::span<const double> v) {
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
    std::vector<double> ranks(v.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        // A tied stretch covers the sorted positions i to j, and the + 1 makes ranks start at one:
        // {10, 20, 20, 30} ranks as 1, 2.5, 2.5, 4, the pair giving (1 + 2) / 2 + 1.
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}

}  // namespace

std::pair<double, double> QBotStatMath::WilsonInterval(int wins, int runs) {
    if (runs <= 0) return {0.0, 0.0};
    constexpr double z = 1.959963984540054;
    const double n = runs;
    const double p = static_cast<double>(wins) / n;
    const double denom = 1.0 + z * z / n;
    const double centre = (p + z * z / (2.0 * n)) / denom;
    // The second term under the root keeps the interval open at a rate of 0 or 1: no win in 10
    // runs still gives 0 to about 27.8 %.
    const double half = z * std::sqrt(p * (1.0 - p) / n + z * z / (4.0 * n * n)) / denom;
    return {std::max(0.0, centre - half) * 100.0, std::min(1.0, centre + half) * 100.0};
}

double QBotStatMath::Spearman(std::span<const double> a, std::span<const double> b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2) return 0.0;
    std::vector<double> ra = Ranks(a.first(n)), rb = Ranks(b.first(n));
    // Sharing a mean rank leaves the rank sum unchanged, so this mean holds with ties too.
    const double mean = (static_cast<double>(n) + 1.0) / 2.0;
    double cov = 0, va = 0, vb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cov += (ra[i] - mean) * (rb[i] - mean);
        va += (ra[i] - mean) * (ra[i] - mean);
        vb += (rb[i] - mean) * (rb[i] - mean);
    }
    if (va == 0.0 || vb == 0.0) return 0.0;
    return cov / std::sqrt(va * vb);
}

double QBotStatMath::Percentile(std::span<const float> values, double q) {
    if (values.empty()) return 0.0;
    std::vector<float> sorted(values.begin(), values.end());
    std::stable_sort(sorted.begin(), sorted.end());
    const double pos = std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(pos));
    // At q = 1 lo is already the last index, so hi has to stop there.
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - static_cast<double>(lo));
}

double QBotStatMath::Mean(std::span<const float> values) {
    if (values.empty()) return 0.0;
    double sum = 0;
    for (float v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

#pragma once

#include <cmath>

// A tiny generator whose next value depends on its seed alone, so that one seed gives the same
// sequence on every run: the board's random source is built on it, and a decoration picks its
// variant from the seed of its cell.
class QConsistentRandom {
public:
    explicit QConsistentRandom(int seed) : _seed(seed) {}

    void SetSeed(int seed) { _seed = seed; }
    int Seed() const { return _seed; }

    // The fractional part of sin(seed) x 10000, in [0, 1); each draw moves the seed on by one.
    double Random() {
        double v = std::sin(static_cast<double>(_seed)) * 10000.0;
        _seed = static_cast<int>(static_cast<unsigned>(_seed) + 1u);  // wraps instead of overflowing
        double whole = std::trunc(v);
        return v > 0.0 ? v - whole : whole - v;
    }

    // An integer from min to max, both ends included, from one draw.
    int Range(int min, int max) { return min + static_cast<int>(Random() * (max - min + 1)); }

private:
    int _seed;
};

#pragma once

// A plain pseudo-random generator of the platform library for draws that need no repeatability,
// seeded from the clock; Seed makes a run repeatable all the same.
class QRandom {
public:
    static void Seed(unsigned seed);
    // A non-negative int below the largest int.
    static int NextRandom();
    // An int in [0, max).
    static int NextRandom(int max);
    // An int in [min, max).
    static int NextRandom(int min, int max);
    // A double in [0, 1).
    static double NextDouble();
};

#pragma once

#include <string>
#include <vector>

// Checks the loaded message, swap and element tables against what the rules engine can do with
// them, so that a fault shows up in a data check rather than as a half-applied board in play:
// every action a cell names is registered, both pass-on flag rows exist and hold only "true" or
// nothing, no flag row passes on the notifications themselves (or one hit would ripple across the
// board), pieces and specials let notifications pass, jam has no default reaction, and the
// element rows agree with the tables (a swappable piece's group has a swap column, pieces and specials pass
// same-layer messages, plain pieces pass neighbour messages, specials do not match).
class RulesTableLint {
public:
    RulesTableLint() = delete;

    // One line per fault, naming the table, the row and the column; empty when all is well.
    static std::vector<std::string> Check();
};

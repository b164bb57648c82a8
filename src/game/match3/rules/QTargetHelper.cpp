/*
 * Answers questions about level targets from two tables built at compile time and a few small
 * predicates. One table leads from an element name to its target, the other from a target to its
 * layer, so GetTarget and GetTargetLayer are a range check and one array read. Both tables depend
 * on the numeric order of the enums, and so does the colour arithmetic in GetTargetName. There is
 * no state that changes at run time.
 */
#include "game/match3/rules/QTargetHelper.h"

#include <array>

namespace {

using N = QElementName;
using T = QLvTarget;
using L = QElementLayer;

// Both ends are included, so the table has 115 - 4 + 1 = 112 entries, and BUTTON sits at index
// 111.
constexpr int kFirstName = static_cast<int>(N::NORMAL_A);
constexpr int kLastName = static_cast<int>(N::BUTTON);

// Names NORMAL_A (4) to BUTTON (115); names outside give NULL.
constexpr std::array<T, kLastName - kFirstName + 1> kTargetOfName = [] {
    // The braces zero every entry, so a name inside the range that no set call covers keeps target
    // value 0, for which GetTargetLayer returns NULL_.
    std::array<T, kLastName - kFirstName + 1> table{};
    // Fills a whole run of names, ends included. A new enumerator placed between the two ends
    // joins that target without any change here. A name outside the table would stop the build,
    // since the write happens in a constant expression.
    auto set = [&](N from, N to, T target) {
        for (int n = static_cast<int>(from); n <= static_cast<int>(to); ++n) table[n - kFirstName] = target;
    };
    set(N::NORMAL_A, N::NORMAL_A, T::NORMAL_A);
    set(N::NORMAL_B, N::NORMAL_B, T::NORMAL_B);
    set(N::NORMAL_C, N::NORMAL_C, T::NORMAL_C);
    set(N::NORMAL_D, N::NORMAL_D, T::NORMAL_D);
    set(N::NORMAL_E, N::NORMAL_E, T::NORMAL_E);
    set(N::NORMAL_F, N::NORMAL_F, T::NORMAL_F);
    set(N::BALLOON, N::BALLOON, T::BALLOON);
    set(N::BALL, N::BALL, T::BALL);
    set(N::COIN, N::COIN_TARGET, T::COIN);
    set(N::FOAM, N::FOAM, T::FOAM);
    set(N::LOCK_CHAIN1, N::LOCK_CHAIN3, T::LOCK_CHAIN);
    set(N::JELLY_L1, N::JELLY_L3, T::JELLY);
    set(N::BISCUIT1, N::BISCUIT3, T::BISCUIT);
    set(N::DONUT1, N::DONUT3, T::DONUT);
    set(N::STONE_L1, N::STONE_L4, T::STONE);
    set(N::ICE_1, N::ICE_3, T::ICE);
    set(N::WOOD_1, N::WOOD_3, T::WOOD);
    set(N::COLOR_WOOD1, N::COLOR_WOOD3, T::COLOR_WOOD);
    set(N::BULB_1, N::BULB_2, T::BULB);
    set(N::CAKE, N::CAKE, T::CAKE);
    set(N::DIAMOND, N::DIAMOND, T::DIAMOND);
    set(N::JAM, N::JAM, T::JAM);
    set(N::COLLECTION1, N::COLLECTION3, T::COLLECTION);
    set(N::BREAD, N::BREAD_MACHINE, T::BREAD);
    set(N::APPLE, N::APPLE, T::APPLE);
    set(N::TOWEL, N::TOWEL, T::TOWEL);
    set(N::BUBBLE, N::BUBBLE, T::BUBBLE);
    set(N::JEWELRY_BOX1, N::PEARL, T::JEWELRY_BOX);
    set(N::COLOR_ROCKET, N::COLOR_ROCKET, T::COLOR_BOX);
    set(N::MATCH_BOMB, N::MATCH_BOMB, T::MATCH_BOMB);
    set(N::MOUSE, N::MOUSE_HOLE, T::MOUSE);
    set(N::HONEY, N::HONEY, T::HONEY);
    set(N::GADFLY_1, N::GADFLY_4, T::GADFLY);
    set(N::BEAR, N::BEAR, T::BEAR);
    set(N::FRUIT, N::FRUIT, T::FRUIT);
    set(N::BOTTLE, N::BOTTLE, T::COLOR_BOTTLE);
    set(N::SAFE_BOX, N::SAFE_BOX, T::SAFE_BOX);
    set(N::PIG_BOX, N::PIG_BOX, T::PIG_BOX);
    set(N::GEM, N::GEM_MINE3, T::GEM);
    set(N::FLOWERPOT1, N::FLOWERPOT3, T::FLOWERPOT);
    set(N::GRASSLAND1, N::GRASSLAND3, T::GRASSLAND);
    set(N::SPECIAL_GRASS, N::SPECIAL_GRASS, T::SPECIAL_GRASS);
    set(N::BUTTON, N::BUTTON, T::BUTTON);
    return table;
}();

constexpr int kLastTarget = static_cast<int>(T::BUTTON);

// Kinds 1 to 45; OBJECT unless listed.
constexpr std::array<L, kLastTarget> kLayerOfTarget = [] {
    std::array<L, kLastTarget> table{};
    for (auto& layer : table) layer = L::OBJECT;
    // Targets count from 1 and the array from 0, hence the minus one: target 45 lands in entry 44.
    auto set = [&](T target, L layer) { table[static_cast<int>(target) - 1] = layer; };
    set(T::FOAM, L::FOAM);
    set(T::JAM, L::ICE);
    set(T::ICE, L::ICE);
    set(T::GRASSLAND, L::ICE);
    set(T::SPECIAL_GRASS, L::ICE);
    set(T::BUBBLE, L::BUBBLE);
    set(T::WOOD, L::WOOD);
    set(T::COLOR_WOOD, L::WOOD);
    set(T::JELLY, L::JELLY);
    set(T::HONEY, L::JELLY);
    set(T::BEAR, L::BEAR);
    set(T::LOCK_CHAIN, L::LOCK_CHAIN);
    set(T::MONSTER, L::NULL_);
    set(T::SHELL, L::NULL_);
    return table;
}();

bool IsColourTarget(T t) { return static_cast<int>(t) >= static_cast<int>(T::NORMAL_A) && static_cast<int>(t) <= static_cast<int>(T::NORMAL_F); }

}  // namespace

QLvTarget QTargetHelper::GetTarget(QElementName e) {
    auto value = static_cast<long long>(e);
    // The check must come before the subtraction, because a name below 4 would turn into a huge
    // index in the cast to size_t.
    if (value < kFirstName || value > kLastName) return T::NULL_;
    return kTargetOfName[static_cast<std::size_t>(value - kFirstName)];
}

QElementLayer QTargetHelper::GetTargetLayer(QLvTarget t) {
    int value = static_cast<int>(t);
    if (value < 1 || value > kLastTarget) return L::NULL_;
    return kLayerOfTarget[static_cast<std::size_t>(value - 1)];
}

bool QTargetHelper::IsNormalTarget(QLvTarget t) { return IsColourTarget(t); }

bool QTargetHelper::IsUnlimitedTarget(QLvTarget t) { return IsColourTarget(t) || t == T::COIN; }

// Differs from IsUnlimitedTarget in one kind, BREAD here and COIN there, so the two can't replace
// each other.
bool QTargetHelper::IsNoLimitedTarget(QLvTarget t) { return IsColourTarget(t) || t == T::BREAD; }

QElementName QTargetHelper::GetTargetName(QLvTarget t) {
    if (!IsColourTarget(t)) return N::NULL_;
    // Works only while the colours keep the same order in both enums with names three above
    // targets: target 1 gives name 4, NORMAL_A.
    return static_cast<N>(static_cast<int>(t) + 3);
}

bool QTargetHelper::TargetNeedFly(QLvTarget t) {
    switch (t) {
        case T::COLLECTION:
        case T::COIN:
        case T::BREAD:
        case T::JEWELRY_BOX:
        case T::BEAR:
        case T::FRUIT:
        case T::GEM:
        case T::BUTTON: return true;
        default: return false;
    }
}

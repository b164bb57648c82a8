#include "game/core/utils/IMinHeapElement.h"
#include "game/core/utils/QMinHeap.h"

#include "base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A timeline segment reduced to its key and a label that tells equal keys apart.
struct Segment : IMinHeapElement<Segment> {
    Segment(int key, std::string label) : key(key), label(std::move(label)) {}
    int Compare(const Segment& other) const override { return key - other.key; }
    int key;
    std::string label;
};

using Heap = QMinHeap<Segment>;

void PushAll(Heap& heap, const std::vector<std::pair<int, std::string>>& items) {
    for (const auto& [key, label] : items) heap.Push(std::make_shared<Segment>(key, label));
}

std::string PopAll(Heap& heap) {
    std::string order;
    while (auto segment = heap.Pop()) order += segment->label;
    return order;
}

TEST(MinHeap, EmptyHeapGivesNull) {
    Heap heap;
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(heap.GetMin(), nullptr);
    heap.Push(std::make_shared<Segment>(1, "A"));
    EXPECT_EQ(heap.GetMin()->label, "A");
    EXPECT_EQ(heap.Count(), 1);
    EXPECT_EQ(heap.Pop()->label, "A");
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_EQ(heap.Pop(), nullptr);
}

// Each case is worked by hand from the sift rules; the storage order is checked too, since it
// is what the next pop starts from.
TEST(MinHeap, SiftRulesDecideTheOrderOfEqualSegments) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> pushes;
        std::string storage;
        std::string pops;
    };
    const std::vector<Case> cases = {
        {"distinct keys", {{3, "c"}, {1, "a"}, {2, "b"}}, "acb", "abc"},
        {"an equal later push stays below its parent", {{5, "A"}, {5, "B"}}, "AB", "AB"},
        // The last element (C) moves to the top and does not sink below an equal child.
        {"three equal keys do not come out in push order", {{1, "A"}, {1, "B"}, {1, "C"}}, "ABC", "ACB"},
        // After C rises, B is the left child and A the right, both 5; the left one wins the tie.
        {"of equal children the left is taken", {{5, "A"}, {5, "B"}, {0, "C"}, {9, "Z"}}, "CBAZ", "CBAZ"},
        {"a smaller push rises, then the last element keeps the top among equals", {{4, "D"}, {4, "E"}, {4, "F"}, {2, "G"}}, "GDFE", "GEFD"},
    };
    for (const Case& c : cases) {
        Heap heap;
        PushAll(heap, c.pushes);
        std::string storage;
        heap.Traverse([&](const std::shared_ptr<Segment>& s) { storage += s->label; });
        EXPECT_EQ(storage, c.storage) << c.what;
        EXPECT_EQ(PopAll(heap), c.pops) << c.what;
    }
}

// A long seeded run with few distinct keys, so that most comparisons are ties: the pop order is
// pinned, and keys come out non-decreasing between pushes.
TEST(MinHeap, SeededRunWithManyTiesIsPinned) {
    base::Random random(20240611);
    QMinHeap<Segment> heap;
    std::uint64_t hash = 1469598103934665603ull;
    int next = 0;
    int popped = 0;
    for (int step = 0; step < 10000; ++step) {
        if (heap.Count() == 0 || random.Range(0, 3) != 0) {
            heap.Push(std::make_shared<Segment>(random.Range(0, 6), std::to_string(next++)));
        } else {
            auto min = heap.GetMin();
            auto segment = heap.Pop();
            ASSERT_EQ(segment, min);
            heap.Traverse([&](const std::shared_ptr<Segment>& s) { ASSERT_GE(s->key, segment->key); });
            for (char ch : segment->label) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
            hash = (hash ^ ',') * 1099511628211ull;
            ++popped;
        }
    }
    int last = -1;
    while (auto segment = heap.Pop()) {
        EXPECT_GE(segment->key, last);
        last = segment->key;
    }
    EXPECT_GT(popped, 2000);
    EXPECT_EQ(hash, 9018195555161584288ull) << "pop order hash";
}

}  // namespace

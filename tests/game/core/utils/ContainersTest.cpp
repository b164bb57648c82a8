/*
 * Checks the two priority queues and the object pools for order, identity, reuse and behaviour at
 * their limits. The queues take a comparer that returns a signed number, and are drained to show
 * their order. The pool tests compare addresses to prove that an object is reused, and count
 * callback runs to show when objects are set up, reset, cleaned or destroyed. The last pool
 * handles scene objects, so its test needs a live World.
 */
#include "game/core/utils/EasyPool.h"
#include "game/core/utils/ObjPoolUniform.h"
#include "game/core/utils/PooledObject.h"
#include "game/core/utils/PriorityQueue.h"
#include "game/core/utils/QObjPool.h"
#include "game/core/utils/QPriorityQueue.h"
#include "game/core/utils/QSimpleObjectPool.h"

#include "engine/TestLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Containers, MinPriorityQueueByComparer) {
    using Item = std::shared_ptr<int>;
    // A negative result puts the first item ahead, so the smallest comes out first. PriorityQueue
    // below reads the sign the other way and gives the largest first.
    QPriorityQueue<Item> queue([](const Item& a, const Item& b) { return *a - *b; });
    EXPECT_EQ(queue.pop(), nullptr);
    EXPECT_EQ(queue.top(), nullptr);
    // Null is ignored because pop() returns null for an empty queue; a stored null would end the
    // draining loop below too early.
    queue.push(nullptr);
    EXPECT_TRUE(queue.empty());
    std::vector<Item> items;
    // The items vector keeps the same pointers that the queue holds, since isExist and remove go
    // by pointer. items[2] is the 8.
    for (int v : {5, 3, 8, 1, 9, 2, 7}) items.push_back(std::make_shared<int>(v)), queue.push(items.back());
    EXPECT_EQ(*queue.top(), 1);
    EXPECT_TRUE(queue.isExist(items[2]));
    EXPECT_FALSE(queue.isExist(std::make_shared<int>(8)));  // an equal value is not the same element

    auto values = [](const std::vector<Item>& list) {
        std::vector<int> out;
        for (const Item& item : list) out.push_back(*item);
        return out;
    };
    EXPECT_EQ(values(queue.toArray()), (std::vector<int>{1, 2, 3, 5, 7, 8, 9}));
    EXPECT_EQ(queue.size(), 7u);  // walking in order leaves the queue as it was
    queue.remove(items[2]);
    queue.remove(std::make_shared<int>(3));  // nothing equal stored: unchanged
    EXPECT_EQ(values(queue.toArray()), (std::vector<int>{1, 2, 3, 5, 7, 9}));
    std::vector<int> popped;
    while (auto item = queue.pop()) popped.push_back(*item);
    EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 5, 7, 9}));
    queue.push(items[0]);
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
}

TEST(Containers, MaxPriorityQueueGrowsAndRefusesAnEmptyTop) {
    PriorityQueue<int> queue;
    // 17 and 40 share no factor, so this yields each number from 0 to 39 once, in scattered order:
    // 0, 17, 34, 11 and so on.
    for (int i = 0; i < 40; ++i) queue.Push((i * 17) % 40);
    EXPECT_EQ(queue.Count(), 40);
    for (int expected = 39; expected >= 0; --expected) EXPECT_EQ(queue.Pop(), expected);
    // Caught by hand because the message is compared as well as the type.
    try {
        queue.Top();
        ADD_FAILURE() << "the top of an empty queue must fail";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "优先队列为空");
    }
    EXPECT_THROW(queue.Pop(), std::logic_error);
    EXPECT_THROW(PriorityQueue<int>(0), std::invalid_argument);

    // A starting capacity of 1 makes the queue grow for the four words. "kiwi" and "pear" tie, so
    // their order is left unchecked.
    PriorityQueue<std::string> byLength(1, [](const std::string& a, const std::string& b) {
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    });
    for (const char* word : {"kiwi", "fig", "banana", "pear"}) byLength.Push(word);
    EXPECT_EQ(byLength.Pop(), "banana");
    byLength.Clear();
    EXPECT_EQ(byLength.Count(), 0);
    EXPECT_THROW(byLength.Top(), std::logic_error);
}

// Reset writes 0 while the pool's reset callback writes -1, so the value tells which ran last.
// Reset leaves inits alone, which lets it show that setup ran once.
struct Scratch : IResetable {
    int value = 0;
    int resets = 0;
    int inits = 0;
    void Reset() override { value = 0, ++resets; }
};

TEST(Containers, ObjectPools) {
    QObjPool<Scratch> pool(4, [](Scratch& s) { s.value = -1; }, [](Scratch& s) { ++s.inits; });
    auto first = pool.New();
    EXPECT_EQ(first->inits, 1);
    first->value = 42;
    // Taken before the move, which leaves first empty.
    Scratch* address = first.get();
    pool.Store(std::move(first));
    auto again = pool.New();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->resets, 1);   // Reset on storing
    EXPECT_EQ(again->value, -1);   // the reset callback on handing out
    // The pool is empty here, as its one object is still held by again, so Count shows just the
    // two prepared objects.
    pool.Init(2);
    EXPECT_EQ(pool.Count(), 2);
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);

    int resetCalls = 0;
    ObjPoolUniform<Scratch> uniform(3, [&resetCalls](Scratch&) { ++resetCalls; }, [](Scratch& s) { ++s.inits; });
    std::vector<Scratch*> handed;
    for (int i = 0; i < 3; ++i) handed.push_back(&uniform.New());
    EXPECT_EQ(resetCalls, 0);
    // ResetAll makes the handed-out objects available again, in the same order and at the same
    // addresses. The callback total is read after both steps, so the test doesn't fix which of
    // them runs it.
    uniform.ResetAll();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(&uniform.New(), handed[static_cast<std::size_t>(i)]);
    EXPECT_EQ(resetCalls, 3);
    EXPECT_EQ(handed[0]->inits, 1);
    EXPECT_EQ(uniform.Count(), 3);

    std::vector<int> cleaned, destroyed;
    int made = 0;
    EasyPool<int> easy(1, [&made] { return 100 + made++; }, [&cleaned](int& v) { cleaned.push_back(v); },
                       [&destroyed](int& v) { destroyed.push_back(v); });
    std::vector<int> two{1, 2};
    // With a limit of 1 both values are cleaned, 1 is kept and 2 is destroyed. The first Pop then
    // returns 1, and the next finds nothing stored and asks the factory, which gives 100.
    easy.Push(std::span<int>(two));
    EXPECT_EQ(cleaned, (std::vector<int>{1, 2}));
    EXPECT_EQ(destroyed, (std::vector<int>{2}));
    EXPECT_EQ(easy.Pop(), 1);
    EXPECT_EQ(easy.Pop(), 100);
    // The limit of 0 is accepted on the next line, so it is the empty clean callback that is
    // refused here.
    EXPECT_THROW(EasyPool<int>(0, [] { return 0; }, {}), std::invalid_argument);
    EasyPool<int> unlimited(0, [] { return 0; }, [](int&) {});
    for (int i = 0; i < 50; ++i) unlimited.Push(i);
    EXPECT_EQ(unlimited.Count(), 50);
    EXPECT_EQ(unlimited.Pop(), 0);  // the first free object
}

TEST(Containers, SimpleObjectPoolParksItsOwnAndDestroysStrangers) {
    engine::World world;
    engine::GameObject& parking = engine::GameObject::Create("parking");
    engine::GameObject& original = engine::GameObject::Create("coin");
    // The child shows that the pool copies the whole object tree, not just its root.
    engine::GameObject::Create("shine", &original);
    QSimpleObjectPool pool(parking, original);
    // Both pools share parking and original, so only the PooledObject mark tells whose object it
    // is.
    QSimpleObjectPool other(parking, original);

    engine::GameObject& made = pool.GetObject();
    EXPECT_EQ(made.Parent(), nullptr);
    EXPECT_TRUE(made.ActiveSelf());
    EXPECT_EQ(made.ChildCount(), 1u);
    EXPECT_EQ(made.GetComponent<PooledObject>()->pool, &pool);

    pool.ReturnObject(&made);
    EXPECT_EQ(made.Parent(), &parking);
    EXPECT_FALSE(made.ActiveSelf());
    EXPECT_EQ(pool.InactiveCount(), 1);
    EXPECT_EQ(&pool.GetObject(), &made);
    EXPECT_EQ(made.Parent(), nullptr);
    EXPECT_TRUE(made.ActiveSelf());
    // Reuse must not add a second mark.
    EXPECT_EQ(made.GetComponents<PooledObject>().size(), 1u);

    enginetest::TestLog log;
    // The object is only marked for destruction at this point, so it can still be asked about its
    // state.
    other.ReturnObject(&made);
    EXPECT_TRUE(made.IsDestroying());
    EXPECT_TRUE(log.Contains("coin was returned to a pool it wasn't spawned from! Destroying."));
    EXPECT_EQ(log.Count(base::LogLevel::Warning), 1);
    // Null is ignored without another warning.
    other.ReturnObject(nullptr);
    EXPECT_EQ(log.Count(base::LogLevel::Warning), 1);
}

}  // namespace

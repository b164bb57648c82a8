/*
 * Checks that tasks posted to a PostQueue run inside Drain, on the draining thread, in the order
 * each poster sent them. Further checks cover a task that throws and a task that posts another.
 */
#include "base/PostQueue.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(PostQueue, ThreadsPostAndTheFrameDrainsInOrder) {
    base::PostQueue queue;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence), touched by the draining thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&queue, &ran, t] {
            for (int i = 0; i < 500; ++i) queue.Post([&ran, t, i] { ran.emplace_back(t, i); });
        });
    }
    // Drain returns how many tasks it ran, so the loop ends once 4 threads times 500 posts are
    // through.
    std::size_t drained = 0;
    while (drained < 2000) drained += queue.Drain();  // frames while the threads post
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(queue.Drain(), 0u);
    ASSERT_EQ(ran.size(), 2000u);
    std::vector<int> next(4, 0);
    for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++) << "thread " << t;  // each poster's order kept
}

TEST(PostQueue, ThrowerIsLoggedPostedDuringDrainRunsNextTime) {
    base::PostQueue queue;
    std::vector<std::string> logged;
    base::Log::SetConsole(false);
    int id = base::Log::AddListener([&](const base::LogEntry& entry) { logged.push_back(entry.stack); });
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([] { throw std::runtime_error("backend reply"); });
    queue.Post([&] {
        ran.push_back(3);
        queue.Post([&] { ran.push_back(4); });
    });
    // The thrower counts as run, and the task posted from inside the third one does not: it waits
    // as the single pending entry.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    base::Log::RemoveListener(id);
    base::Log::SetConsole(true);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "std::runtime_error: backend reply");
}

}  // namespace

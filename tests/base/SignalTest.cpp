/*
 * Checks how Signal and Connection share control: slots run in connect order, and a Connection
 * going out of scope ends its slot. The harder cases change the signal from inside a running Emit,
 * by disconnecting, connecting, throwing or destroying the signal itself.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Signal, CallsInConnectOrderAndDisconnectsWithTheOwner) {
    base::Signal<const std::string&> changed;
    std::vector<std::string> calls;
    base::Connection first = changed.Connect([&](const std::string& lang) { calls.push_back("a" + lang); });
    {
        base::Connection second = changed.Connect([&](const std::string& lang) { calls.push_back("b" + lang); });
        changed.Emit("EN");
    }
    changed.Emit("DE");
    EXPECT_EQ(calls, (std::vector<std::string>{"aEN", "bEN", "aDE"}));
    EXPECT_EQ(changed.Count(), 1u);
}

TEST(Signal, ConnectAndDisconnectWhileEmitting) {
    base::Signal<> signal;
    std::vector<std::string> calls;
    base::Connection self, victim, added;
    self = signal.Connect([&] {
        calls.push_back("self");
        self.Disconnect();
        victim.Disconnect();  // a later slot: not called, even in this emit
        // A slot added during an emit waits for the next one, which is why "added" first shows up
        // in the second list, behind "last".
        added = signal.Connect([&] { calls.push_back("added"); });
    });
    victim = signal.Connect([&] { calls.push_back("victim"); });
    base::Connection last = signal.Connect([&] { calls.push_back("last"); });
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last"}));
    calls.clear();
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
    EXPECT_FALSE(victim.Connected());
    EXPECT_TRUE(last.Connected());
}

TEST(Signal, ThrowingSlotAndDestroyedSignal) {
    auto signal = std::make_unique<base::Signal<int>>();
    int sum = 0;
    base::Connection thrower = signal->Connect([](int) { throw std::runtime_error("slot"); });
    base::Connection adder = signal->Connect([&](int v) { sum += v; });
    // Connected last, so the throwing slot and the adder have run before the signal is destroyed
    // in the middle of its own Emit. A sum of 2 shows that the throw did not stop the adder.
    base::Connection killer = signal->Connect([&](int) { signal.reset(); });
    base::Log::SetConsole(false);
    signal->Emit(2);
    base::Log::SetConsole(true);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(signal, nullptr);
    EXPECT_FALSE(adder.Connected());  // outliving the signal is harmless
}

}  // namespace

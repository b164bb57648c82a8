#pragma once

namespace introtest {

// Counts the C++ allocations of this program between the two calls.
void StartCountingAllocations();
long StopCountingAllocations();

}  // namespace introtest

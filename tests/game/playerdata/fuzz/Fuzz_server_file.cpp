/*
 * Feeds the fuzzer's bytes to CheckServerFile as a downloaded text and aborts on a broken
 * invariant, so that libFuzzer reports the input as a crash.
 */
#include "PersistFuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    persistfuzz::PrepareFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string broken = persistfuzz::CheckServerFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "server file: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

// One libFuzzer target over one check of InputFuzzChecks.h; the build names the check
// (POMVALE_FUZZ_CHECK) and the target (POMVALE_FUZZ_NAME).
#include "InputFuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    inputfuzz::PrepareFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string broken = inputfuzz::POMVALE_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", POMVALE_FUZZ_NAME, broken.c_str());
        std::abort();
    }
    return 0;
}

#pragma once

// Whether the tests run in the address-sanitizer build, whose quarantine keeps freed blocks
// resident for a while and whose checks make every step several times slower. Limits on memory
// and time allow for it here rather than in each test.
#if defined(__SANITIZE_ADDRESS__)
#define POMVALE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POMVALE_ADDRESS_SANITIZER 1
#endif
#endif

namespace testbuild {

#ifdef POMVALE_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Freed memory the sanitizer holds back before reuse (its default quarantine of 256 MB).
inline constexpr long kQuarantineKilobytes = kAddressSanitizer ? 256L * 1024 : 0;

}  // namespace testbuild

#pragma once
// Whether this build runs under AddressSanitizer: gcc says so with a macro, clang through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define MANJA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MANJA_UNDER_ASAN 1
#endif
#endif

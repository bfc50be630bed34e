#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/Text.h"

namespace vp::fuzz {

// A text of any UTF-16 code units, lone surrogates included: two bytes a unit, at most `maxUnits`.
inline Text utf16Text(FuzzedDataProvider& input, std::size_t maxUnits) {
    Text text;
    while (text.size() < maxUnits && input.remaining_bytes() >= 2) {
        text += static_cast<char16_t>(input.ConsumeIntegral<uint16_t>());
    }
    return text;
}

// The rest of the input as UTF-16 code units, two bytes a unit; an odd last byte is left out.
inline Text utf16Text(const uint8_t* data, std::size_t size) {
    Text text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    return text;
}

// A broken property is a finding: it is named, with the text it broke on, and the run stops so
// libFuzzer keeps the input.
inline void require(bool holds, const char* property, TextView text = {}) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n  text (UTF-8): %s\n", property,
                 toUtf8(text).c_str());
    std::abort();
}

}  // namespace vp::fuzz

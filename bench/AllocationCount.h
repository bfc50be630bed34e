#pragma once

#include <cstddef>

namespace vp {

// How many times this program has asked for heap memory through operator new so far.
std::size_t allocationCount();

}  // namespace vp

#pragma once
#include <cstdint>

namespace bench {

/// Allocations made through operator new by this program so far, from any thread.
std::int64_t allocationCount();

}  // namespace bench

// Game code reads its tuning many times a frame, so a warm read must not touch the heap. This
// program counts every allocation through a replaced global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "config/ConfigTest.hpp"
#include "config/EnvironmentController.hpp"

namespace {
std::atomic<long> allocations{0};

void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    ++allocations;
    size = (size + alignment - 1) / alignment * alignment;
    if (void* memory = std::aligned_alloc(alignment, size ? size : alignment)) return memory;
    throw std::bad_alloc();
}
}  // namespace

// Every form, so that no allocation is made by one allocator and freed by another.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, std::size_t(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace zorbly {
namespace {

using Env = EnvironmentController;

class EnvironmentReadAllocationTest : public testing::ConfigTest {};

TEST_F(EnvironmentReadAllocationTest, AWarmReadAllocatesNothing) {
    Env::addEnvironmentValueForKey("yes", "show qa panel");
    Env::addEnvironmentValueForKey("12", "Wave Count");
    Env::addEnvironmentValueForKey("0.75", "game over continue wait time");
    Env::addEnvironmentValueForKey("1|2|3", "speeds");
    Env::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    auto readAll = [] {
        return Env::boolForKey("Show QA Panel") + Env::intForKey("wave count") +
               Env::floatForKey("Game Over Continue Wait Time") + Env::intListForKey("speeds").size() +
               Env::isPCversion() + Env::stringForKey("wave count").has_value();
    };
    float warm = readAll();
    long before = allocations;
    float again = 0;
    for (int frame = 0; frame < 100; ++frame) again = readAll();
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(again, warm);
}

}  // namespace
}  // namespace zorbly

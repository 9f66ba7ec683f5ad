#pragma once
#include <optional>
#include <string>

namespace app {

/// Keeps a second copy of the program off the same data folder: an exclusive lock on a file in
/// it, held while the program runs and dropped by the system however the program ends.
class InstanceLock {
public:
    /// The lock, or none when another process holds it. Throws std::runtime_error when the
    /// folder cannot hold the lock file.
    static std::optional<InstanceLock> acquire(const std::string& dataFolder);
    InstanceLock(InstanceLock&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace app

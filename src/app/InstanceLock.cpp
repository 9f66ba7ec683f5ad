/*
 * Guards a data folder with flock on its .lock file; the lock lasts as long as the open
 * descriptor.
 */
#include "app/InstanceLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace app {

std::optional<InstanceLock> InstanceLock::acquire(const std::string& dataFolder) {
    const std::string path = dataFolder + "/.lock";
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and the lock with
    // it.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot use " + path + ": " + std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return InstanceLock(descriptor);
    ::close(descriptor);
    return std::nullopt;
}

// A moved-from lock holds -1 and closes nothing.
InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace app

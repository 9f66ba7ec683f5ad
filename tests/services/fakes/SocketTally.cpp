/*
 * Each `socket` call raises an atomic counter if its domain is IPv4 or IPv6, then goes on to the
 * next definition, found once through RTLD_NEXT.
 */
#include "services/fakes/SocketTally.hpp"

#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>

namespace {
std::atomic<int> opened{0};
}  // namespace

extern "C" int socket(int domain, int type, int protocol) noexcept {
    using Real = int (*)(int, int, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "socket"));
    // Counted before the real call, so a failed open counts too.
    if (domain == AF_INET || domain == AF_INET6) opened.fetch_add(1);
    return real(domain, type, protocol);
}

namespace zorbly::testing {

int internetSocketsOpened() { return opened.load(); }

}  // namespace zorbly::testing

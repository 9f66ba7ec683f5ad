#pragma once

namespace zorbly::testing {

/// The internet sockets (IPv4 and IPv6) that this test program has opened so far, whoever opened
/// them: the HTTP library, the time query, the links and the loopback servers alike. The program
/// defines its own `socket`, which the dynamic linker puts before the C library's for every caller.
int internetSocketsOpened();

}  // namespace zorbly::testing

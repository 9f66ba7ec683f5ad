#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorbly {

/// One SNTP exchange with a time server, on a thread of its own so that name look-ups and waits
/// never hold up a frame. Destroying it abandons the exchange at once.
class NtpQuery {
public:
    struct Result {
        /// The server's transmit time, in milliseconds since 1970; none when the exchange failed.
        std::optional<std::int64_t> unixMilliseconds;
        std::string error;
    };
    /// Called once on the query's thread, unless the query is destroyed first.
    using Done = std::function<void(Result)>;

    NtpQuery(std::string host, int port, int timeoutMilliseconds, Done done);
    NtpQuery(const NtpQuery&) = delete;
    NtpQuery& operator=(const NtpQuery&) = delete;
    ~NtpQuery();

    static constexpr std::size_t packetSize = 48;
    /// The transmit time of a reply; none for a short reply or a zero time, which no server sends.
    static std::optional<std::int64_t> readTransmitTime(const unsigned char* reply, std::size_t size);

private:
    struct Exchange;
    std::unique_ptr<Exchange> exchange_;
};

}  // namespace zorbly

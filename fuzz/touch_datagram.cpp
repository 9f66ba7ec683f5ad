// A touch table's datagram of any bytes, sent over loopback to a listening tracker as the table
// would: the client drops what it cannot read, and the tracker's snapshots stay readable. After each
// datagram an empty cursor frame follows; once the tracker has heard it, the datagram before it
// has been handled.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include "FuzzWorld.hpp"
#include "toolkit/input/tuio/VVTuioTracking.hpp"

namespace {

using Tarnwick::IO::Tuio::VVTuioTracking;

/// A tracker that counts the frames it hears, for the fuzzer to wait on.
class CountingTracker final : public VVTuioTracking {
public:
    explicit CountingTracker(VVTuioTracking::TuioTrackingConfig config) : VVTuioTracking(config) {}
    void refresh() override {
        const std::lock_guard held(lock_);
        ++frames_;
        heard_.notify_all();
    }
    int frames() {
        const std::lock_guard held(lock_);
        return frames_;
    }
    bool waitBeyond(int frames) {
        std::unique_lock held(lock_);
        return heard_.wait_for(held, std::chrono::seconds(5), [&] { return frames_ > frames; });
    }

private:
    std::mutex lock_;
    std::condition_variable heard_;
    int frames_ = 0;
};

/// An OSC string: its bytes, a terminating zero and padding to four.
void append(std::string& out, std::string_view text) {
    out.append(text);
    out.append(4 - text.size() % 4, '\0');
}

std::string emptyCursorFrame(bool sequence) {
    std::string out;
    append(out, "/tuio/2Dcur");
    append(out, sequence ? ",si" : ",s");
    append(out, sequence ? "fseq" : "alive");
    if (sequence) out.append("\xff\xff\xff\xff", 4);  // frame -1: always a new frame
    return out;
}

struct Table {
    CountingTracker tracker{{.port = 0}};
    int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};

    Table() {
        if (!tracker.Connected() || socket < 0) std::abort();
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(tracker.Port()));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    void send(std::string_view bytes) const {
        ::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzWorld& fuzzed = *new fuzzing::FuzzWorld;  // the snapshots read its screen and clock
    static Table& table = *new Table;  // the receive thread runs until the process ends
    static const std::string alive = emptyCursorFrame(false), sequence = emptyCursorFrame(true);
    const int before = table.tracker.frames();
    table.send(std::string_view(reinterpret_cast<const char*>(data), size));
    table.send(alive);
    table.send(sequence);
    if (!table.tracker.waitBeyond(before)) std::abort();  // the client stopped hearing the table
    fuzzed.step();
    (void)table.tracker.GetTouches();
    (void)table.tracker.GetMarkers();
    return 0;
}

#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Tarnwick::IO::Tuio {

/// A finger on the table, in the table's normalised coordinates (y grows downwards).
struct TuioCursor {
    std::int64_t sessionId = 0;
    float x = 0, y = 0;
};

/// A tagged object on the table: its symbol and its angle in degrees.
struct TuioObject {
    std::int64_t sessionId = 0;
    std::int32_t symbolId = 0;
    float x = 0, y = 0;
    float angle = 0;
};

/// Hears what the table reports, on the client's receive thread.
class TuioListener {
public:
    virtual ~TuioListener() = default;
    virtual void addTuioObject(const TuioObject& object) = 0;
    virtual void updateTuioObject(const TuioObject& object) = 0;
    virtual void removeTuioObject(const TuioObject& object) = 0;
    virtual void addTuioCursor(const TuioCursor& cursor) = 0;
    virtual void updateTuioCursor(const TuioCursor& cursor) = 0;
    virtual void removeTuioCursor(const TuioCursor& cursor) = 0;
    /// One frame of the table has been reported.
    virtual void refresh() = 0;
};

/// Receives a touch table's reports (the 2-D cursor and object profiles, version 1) as OSC over
/// UDP on its own thread, and turns each frame's "alive", "set" and "fseq" messages into adds,
/// updates and removes. Messages of other profiles and datagrams that are not OSC are dropped. It
/// listens on every address of the machine.
class TuioClient {
public:
    /// Port 0 takes a free one when connecting.
    explicit TuioClient(int port);
    /// Disconnects.
    ~TuioClient();
    TuioClient(const TuioClient&) = delete;
    TuioClient& operator=(const TuioClient&) = delete;

    /// Binds the port and starts receiving; not connected when the port cannot be had.
    void connect();
    /// Stops receiving; no listener is called after it returns.
    void disconnect();
    bool isConnected() const;
    /// The bound port, 0 while not connected.
    int port() const;

    /// Listeners are added before connecting.
    void addTuioListener(TuioListener* listener);

    struct Receiver;

private:
    int port_;
    std::unique_ptr<Receiver> receiver_;
    std::vector<TuioListener*> listeners_;
};

}  // namespace Tarnwick::IO::Tuio

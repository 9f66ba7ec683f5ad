#pragma once
#include <memory>
#include <string>

namespace engine {

/// The system's clipboard, for texts the player may want to paste elsewhere.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

/// The desktop's clipboard through SDL; it needs SDL's video to be running.
std::shared_ptr<Clipboard> makeSystemClipboard();
/// A clipboard that only this process sees, for tests.
std::shared_ptr<Clipboard> makeMemoryClipboard();

}  // namespace engine

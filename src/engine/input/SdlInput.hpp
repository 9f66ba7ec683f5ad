#pragma once
#include <memory>
#include <string>

namespace engine {

class Window;
class Input;

/// Feeds a world's input from the window's SDL events: keys, mouse, touches and gamepads (opened
/// as they are plugged in), and carries out what input asks of the system pointer. Keep it for as
/// long as the window lives. With `virtualPadCommands`, a file, it also plugs in a developer's pad
/// that the file's lines work (see VirtualPad).
class SdlInput {
public:
    SdlInput(Window& window, Input& input, const std::string& virtualPadCommands = {});
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

private:
    class Bridge;
    Window* window_ = nullptr;
    std::shared_ptr<Bridge> bridge_;
};

}  // namespace engine

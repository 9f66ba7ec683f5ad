/*
 * Plays a text script into a virtual SDL joystick, a little in each frame() call. Bytes from the
 * file gather in partial_, whole lines move to queued_, and run() turns them into button, axis or
 * wait changes. Timed releases come first in a frame, then reading, then queued lines, until a
 * wait starts or a line needs a button that already moved in that frame. If setup fails, ok() is
 * false and frame() does nothing.
 */
#include "engine/input/VirtualPad.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace engine {

namespace {
constexpr int tapFrames = 4;
// Keeps a wait, 216000 frames at most, well inside int for the cast in run().
constexpr int longestWait = 60 * 3600;

std::optional<double> numberIn(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a finite number: 30x, an empty word, inf and nan are refused.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
}  // namespace

VirtualPad::VirtualPad(const std::string& commands) {
    // A script works the pad whether or not the window has the focus (a hidden one never has).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
    if (deviceIndex_ >= 0) joystick_ = SDL_JoystickOpen(deviceIndex_);
    // Without O_NONBLOCK, opening a named pipe would block until a writer came, and reading an
    // idle one would stall the frame.
    file_ = ::open(commands.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (!ok())
        std::fprintf(stderr, "zorbly: no virtual pad on %s: %s\n", commands.c_str(),
                     file_ < 0 ? "the file cannot be opened" : SDL_GetError());
}

VirtualPad::~VirtualPad() {
    if (file_ >= 0) ::close(file_);
    if (joystick_) SDL_JoystickClose(joystick_);
    if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::frame() {
    if (!ok()) return;
    changed_.clear();
    // Counts down even during a wait, since a tap's release falls within the wait that the tap
    // itself sets.
    for (auto& [button, left] : releases_)
        if (--left == 0) this->button(button, false);
    std::erase_if(releases_, [](const auto& release) { return release.second <= 0; });
    read();
    if (waitFrames_ > 0) {
        // A wait of 30 set in frame N lets the next line run in frame N + 30; the initial 3 lets
        // the first line run in the third call.
        --waitFrames_;
        if (waitFrames_ > 0) return;
    }
    while (!queued_.empty() && waitFrames_ == 0) {
        // SDL reads the pad's buttons once a frame: a button let go in the frame it went down (or
        // pressed again in the frame it was let go) would never be seen to move, so that line
        // waits for the next frame.
        if (const auto button = buttonOf(queued_.front()); button && changed_.contains(*button)) return;
        const std::string line = std::move(queued_.front());
        queued_.pop_front();
        run(line);
    }
}

std::optional<int> VirtualPad::buttonOf(const std::string& line) {
    std::istringstream words(line);
    std::string verb, name;
    words >> verb >> name;
    if (verb != "press" && verb != "release" && verb != "tap") return std::nullopt;
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    // An unknown name gives no button, so the line goes on to run(), which logs it.
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return button;
}

/// A named pipe with no writer reads as its end; one that a writer opens later reads on.
void VirtualPad::read() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file_, buffer, sizeof buffer);
        if (got <= 0) break;
        partial_.append(buffer, static_cast<std::size_t>(got));
    }
    // Text after the last newline stays in partial_ until its own newline arrives, so a
    // half-written command does not run.
    for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
        queued_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
}

void VirtualPad::run(const std::string& line) {
    std::istringstream words(line);
    std::string verb, name, value, extra;
    words >> verb >> name >> value >> extra;
    if (verb.empty() || verb.starts_with('#')) return;
    auto refuse = [&line] {
        std::fprintf(stderr, "zorbly: the virtual pad cannot read \"%s\"\n", line.c_str());
    };
    if (!extra.empty()) return refuse();
    if (verb == "wait") {
        const auto frames = numberIn(name);
        if (!value.empty() || !frames || *frames < 0 || *frames > longestWait) return refuse();
        // Fractions are cut off: 2.9 waits two frames, and 0.5 none, so the next line runs in the
        // same frame.
        waitFrames_ = static_cast<int>(*frames);
        return;
    }
    if (verb == "axis") {
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        const auto amount = numberIn(value);
        const bool trigger =
            axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        if (axis == SDL_CONTROLLER_AXIS_INVALID || !amount || *amount > 1 || *amount < (trigger ? 0 : -1))
            return refuse();
        // Scaling by 32767 keeps both ends inside Sint16: -1 gives -32767, and 0.5 rounds to
        // 16384.
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(std::lround(*amount * 32767)));
        return;
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID || !value.empty()) return refuse();
    if (verb == "press") return this->button(button, true);
    if (verb == "release") return this->button(button, false);
    if (verb != "tap") return refuse();
    this->button(button, true);
    // Tapped in frame N, the button goes up in N + 4 and the next line runs in N + 8.
    releases_.emplace_back(button, tapFrames);
    waitFrames_ = 2 * tapFrames;  // a tap of the same button next is a press of its own
}

void VirtualPad::button(int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    changed_.insert(button);
}

}  // namespace engine

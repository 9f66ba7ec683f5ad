#pragma once
#include <deque>
#include <optional>
#include <set>
#include <string>

struct _SDL_Joystick;  // NOLINT(bugprone-reserved-identifier): SDL's own name for its joystick

namespace engine {

/// A pad that a developer's script works, for playing the real game by pad where none is plugged
/// in. It is attached to SDL as a virtual game controller, so the game hears it as any other pad;
/// the lines of a file (a named pipe, most often) work it, one command a line:
///
///     press a          hold a button: a b x y back guide start leftstick rightstick
///     release a        leftshoulder rightshoulder dpup dpdown dpleft dpright
///     tap a            press now, release four frames later, go on four after that
///     axis leftx -1    move an axis, -1 to 1 (leftx lefty rightx righty; lefty 1 is down),
///                      or a trigger, 0 to 1 (lefttrigger righttrigger)
///     wait 30          read no further command for so many frames
///
/// It works the game also while its window is in the background. The commands start a few frames after the
/// pad is plugged in, once the game has opened it. Lines it cannot read are logged to standard error and
/// skipped.
class VirtualPad {
public:
    /// Attaches the pad and opens `commands` for reading; `ok` says whether both worked.
    explicit VirtualPad(const std::string& commands);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ && file_ >= 0; }
    /// Reads what was written since the last frame and carries out the commands that are due.
    void frame();

private:
    void read();
    void run(const std::string& line);
    void button(int button, bool down);
    /// The button that a press, release or tap line works.
    static std::optional<int> buttonOf(const std::string& line);

    _SDL_Joystick* joystick_ = nullptr;
    int deviceIndex_ = -1;
    int file_ = -1;
    std::string partial_;
    std::deque<std::string> queued_;
    int waitFrames_ = 3;
    std::deque<std::pair<int, int>> releases_;  // button, frames left
    std::set<int> changed_;                     // the buttons moved in this frame
};

}  // namespace engine

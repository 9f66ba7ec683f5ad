#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class World;
class Node;
struct Image;
}  // namespace engine

namespace playtest {

/// A window shape the interface must read right at, in pixels.
struct ScreenShape {
    int width = 0;
    int height = 0;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// One fault of a laid-out screen: where (the screen the walk showed, the panel, the element's
/// path), in which language and shape, of which kind, and what is wrong.
struct LayoutFault {
    std::string screen;
    std::string panel;
    std::string path;
    std::string language;
    std::string shape;
    std::string kind;
    std::string message;

    /// One line for a person: "kind: message (panel, path; screen, language, shape)".
    std::string line() const;
};

/// A screen as the walk has laid it out: the panels it shows, in drawing order, settled and
/// laid out at the shape in the language. A check looks at it; `step` runs more frames, for
/// checks that act on the screen (a key pressed) and look again.
struct LaidOutScreen {
    engine::World& world;
    std::string screen;
    std::string language;
    ScreenShape shape;
    std::vector<engine::SceneObject*> panels;
    bool whole = true;  // a whole screen as the game composes it, not a panel shown alone
    std::function<void(int frames)> step = [](int) {};
    /// The shape the window had when the screen was opened, when another: the faults say so.
    std::optional<ScreenShape> openedAt;
    /// The screen drawn with its panels' texts hidden, the top row first: what each text is read
    /// against. Drawn when first asked for; none in a walk that draws nothing.
    std::function<const engine::Image*()> behindTexts = []() -> const engine::Image* { return nullptr; };
};

/// The faults that the checks of one screen found, each told where it lies.
class FaultList {
public:
    explicit FaultList(const LaidOutScreen& screen) : screen_(screen) {}

    /// A fault of `element`, which lies in one of the screen's panels.
    void add(const engine::SceneObject& element, std::string_view kind, std::string message);
    const std::vector<LayoutFault>& faults() const { return faults_; }

private:
    const LaidOutScreen& screen_;
    std::vector<LayoutFault> faults_;
};

/// One kind of fault a laid-out screen is checked for; the name is the one faults and
/// exceptions give.
struct ScreenCheck {
    std::string_view kind;
    std::function<void(const LaidOutScreen&, FaultList&)> check;
};

/// Every check the walk runs on every screen, in every language and shape.
const std::vector<ScreenCheck>& screenChecks();

/// Where the content keeps the exceptions.
inline constexpr const char* layoutExceptionsPath = "ui/layout-exceptions";

/// The faults that are meant: each names its kind, optionally its panel, the element's path (or
/// a path it lies under), the other element of a pair and a part of the screen's name ("opened
/// at": only once the window was resized), and says why it is no fault.
class LayoutExceptions {
public:
    /// Reads the list, a JSON array of {kind, panel, path, with, screen, reason}; throws on a fault
    /// in it.
    static LayoutExceptions read(const engine::Node& list);

    /// Whether the fault is meant; marks the exception that says so as used.
    bool excuses(const LayoutFault& fault);
    /// The exceptions that excused nothing, as faults of their own.
    std::vector<LayoutFault> unused() const;

private:
    struct Exception {
        std::string kind, panel, path, with, screen, reason, place;
        bool used = false;
    };
    std::vector<Exception> exceptions_;
};

}  // namespace playtest

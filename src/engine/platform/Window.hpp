#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/DisplayModes.hpp"

union SDL_Event;

namespace engine {

class StoredSettings;

/// Thrown when there is no display or no OpenGL ES 3.0; `what()` is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hears what happens to the window. Input subscribes for the raw events; the frame loop for focus
/// and for the window's picture.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    /// Every event the window reads, window events included, in order.
    virtual void windowEvent(const SDL_Event& event) { (void)event; }
    virtual void focusChanged(bool focused) { (void)focused; }
    virtual void minimisedChanged(bool minimised) { (void)minimised; }
    /// The drawable size in pixels changed.
    virtual void resized(int width, int height) {
        (void)width;
        (void)height;
    }
    /// Some of the window must be painted again: it was uncovered, or shown again.
    virtual void exposed() {}
    virtual void closeRequested() {}
};

/// The size and full-screen state a window opens with, and the last ones the player chose.
struct WindowPlacement {
    int width = 0;  // 0: fit a portrait 9:16 window to the display
    int height = 0;
    bool fullScreen = false;

    /// The last placement stored, or the default one.
    static WindowPlacement restore(const StoredSettings& settings);
    void store(StoredSettings& settings) const;
};

struct WindowOptions {
    std::string title = "Zorbly";
    WindowPlacement placement;
    int vSyncCount = 1;   // 0 off, 1 every refresh, 2 every other
    bool visible = true;  // tests draw into hidden windows
};

/// The program's one window and its OpenGL ES 3.0 context: resizable, high-DPI, full screen or not.
/// Reads the SDL events and hands them to its listeners. Needs SDL's video; the off-screen driver
/// works with no display.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size in window units, and the drawable size in pixels (larger on high-DPI screens).
    int width() const;
    int height() const;
    int drawableWidth() const;
    int drawableHeight() const;
    void setSize(int width, int height);
    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);
    WindowPlacement placement() const;

    /// Whether the player is at the window: it has the input focus, or was clicked or typed in
    /// since it lost it (where no window manager hands the focus on, a click still gives it back).
    bool hasFocus() const { return focused_; }
    bool isMinimised() const { return minimised_; }
    bool wantsToClose() const { return wantsToClose_; }

    int vSyncCount() const { return vSyncCount_; }
    /// Falls back to no vertical sync where the driver refuses it.
    void setVSyncCount(int count);

    std::vector<DisplayMode> displayModes() const { return listDisplayModes(); }
    DisplayMode desktopMode() const { return desktopDisplayMode(); }

    /// Reads every pending event and tells the listeners.
    void pollEvents();
    /// Waits up to `milliseconds` for an event, then reads all that are pending.
    void waitEvents(int milliseconds);
    /// Shows what was drawn into the default framebuffer.
    void present();
    /// Whether the window draws where no one sees it (SDL's off-screen driver).
    bool isOffScreen() const;

    void addListener(WindowListener& listener);
    void removeListener(WindowListener& listener);

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void setFocused(bool focused);
    void takeFocusBack(const SDL_Event& event);

    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::vector<WindowListener*> listeners_;
    int vSyncCount_ = 0;
    bool focused_ = false;
    bool minimised_ = false;
    bool wantsToClose_ = false;
};

}  // namespace engine

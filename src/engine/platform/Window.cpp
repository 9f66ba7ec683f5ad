/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL events into calls on its
 * listeners. The constructor starts video, sets the context attributes, then makes the window and
 * the context, and throws WindowError where one of these fails. Events come in through pollEvents
 * or waitEvents, and handle updates the focus, minimised and closing state before the raw event
 * goes out. WindowPlacement carries the size and full-screen state to and from the stored
 * settings.
 */
#include "engine/platform/Window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/platform/StoredSettings.hpp"

namespace engine {

namespace {
const char* const widthKey = "Window Width";
const char* const heightKey = "Window Height";
const char* const fullScreenKey = "Window Full Screen";

void requestGlesContext() {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
}

DisplayMode openingSize(const WindowPlacement& placement) {
    // A size counts only when both sides are positive: a stored 800 by 0 is ignored and the window
    // is fitted to the display.
    if (placement.width > 0 && placement.height > 0) return {placement.width, placement.height, 0};
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        const DisplayMode desktop = desktopDisplayMode();
        usable = {0, 0, desktop.width, desktop.height};
    }
    return fitPortrait(usable.w, usable.h);
}

/// SDL falls back on drivers that show nothing when there is no display; those count only when
/// asked for by name (tests and screenshots ask for "offscreen").
bool showsNothingUnasked() {
    // There is no current driver until video has started, and a std::string must not be made from
    // null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

Uint32 windowFlags(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.placement.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    return flags;
}
}  // namespace

WindowPlacement WindowPlacement::restore(const StoredSettings& settings) {
    WindowPlacement placement;
    // A missing or negative value becomes 0, which makes openingSize fit the window to the
    // display.
    placement.width = std::max(0, settings.getInt(widthKey, 0));
    placement.height = std::max(0, settings.getInt(heightKey, 0));
    placement.fullScreen = settings.getInt(fullScreenKey, 0) != 0;
    return placement;
}

void WindowPlacement::store(StoredSettings& settings) const {
    settings.setInt(widthKey, width);
    settings.setInt(heightKey, height);
    settings.setInt(fullScreenKey, fullScreen ? 1 : 0);
}

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // SDL's video stays up once started: quitting it unloads the GL driver, which loses track of
    // memory it keeps for the process, and a later window would load it all again.
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

// handles_ is complete before the body runs, so a throw from a step below still destroys what was
// made up to then.
Window::Window(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
    // SDL keeps the screensaver off by default and reads this hint as video starts, so it comes
    // first.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("no display: ") + SDL_GetError());
    if (showsNothingUnasked())
        throw WindowError(
            "no display: set DISPLAY or WAYLAND_DISPLAY (SDL_VIDEODRIVER=offscreen draws without one)");
    requestGlesContext();
    const DisplayMode size = openingSize(options.placement);
    handles_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, windowFlags(options));
    if (!handles_->window) throw WindowError(std::string("no window: ") + SDL_GetError());
    handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) throw WindowError(std::string("no OpenGL ES 3.0: ") + SDL_GetError());
    setVSyncCount(options.vSyncCount);
    focused_ = (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Defined here, where Handles is a complete type, as unique_ptr needs in order to delete it.
Window::~Window() = default;

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(handles_->window, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(handles_->window, nullptr, &h);
    return h;
}

int Window::drawableWidth() const {
    int w = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, nullptr);
    return w;
}

int Window::drawableHeight() const {
    int h = 0;
    SDL_GL_GetDrawableSize(handles_->window, nullptr, &h);
    return h;
}

void Window::setSize(int width, int height) {
    SDL_SetWindowSize(handles_->window, std::max(width, 1), std::max(height, 1));
}

bool Window::isFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode
    // setFullScreen uses.
    return (SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(handles_->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

WindowPlacement Window::placement() const { return {width(), height(), isFullScreen()}; }

void Window::setVSyncCount(int count) {
    // An asked 5 becomes 4; if the driver refuses that, 1 is tried, and 0 only after both fail. A
    // refused 1 goes straight to 0.
    count = std::clamp(count, 0, 4);
    // Some drivers take only 0 and 1: every other refresh then falls back to every refresh.
    if (SDL_GL_SetSwapInterval(count) != 0 && (count < 2 || SDL_GL_SetSwapInterval(1) != 0)) {
        SDL_GL_SetSwapInterval(0);
        count = 0;
    }
    vSyncCount_ = count;
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void Window::waitEvents(int milliseconds) {
    SDL_Event event;
    // The wait takes the event off the queue, so it is handled here before the rest are read.
    if (SDL_WaitEventTimeout(&event, milliseconds)) handle(event);
    pollEvents();
}

void Window::present() { SDL_GL_SwapWindow(handles_->window); }

bool Window::isOffScreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "offscreen";
}

// Listeners are not owned: each must be removed before it is destroyed. One added twice is called
// twice, and a single removal clears both entries.
void Window::addListener(WindowListener& listener) { listeners_.push_back(&listener); }

void Window::removeListener(WindowListener& listener) { std::erase(listeners_, &listener); }

void Window::handle(const SDL_Event& event) {
    // Window events go first, so a focus gain is known before takeFocusBack is considered. A press
    // that brings the focus back reaches the listeners after focusChanged.
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event);
    if (!focused_) takeFocusBack(event);
    if (event.type == SDL_QUIT) {
        wantsToClose_ = true;
        for (WindowListener* listener : std::vector(listeners_)) listener->closeRequested();
    }
    // Loops over a copy, as a listener may add or remove listeners; one removed during the loop is
    // still called for this event.
    for (WindowListener* listener : std::vector(listeners_)) listener->windowEvent(event);
}

void Window::handleWindowEvent(const SDL_Event& event) {
    const auto listeners = listeners_;  // a listener may remove itself
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            for (WindowListener* listener : listeners) listener->exposed();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also sends RESTORED when a maximised window goes back to its size; minimised_ is
            // false then, both sides match, and no listener is told.
            if (minimised_ == (event.window.event == SDL_WINDOWEVENT_MINIMIZED)) break;
            minimised_ = !minimised_;
            for (WindowListener* listener : listeners) listener->minimisedChanged(minimised_);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            for (WindowListener* listener : listeners) listener->resized(drawableWidth(), drawableHeight());
            break;
        default:
            break;
    }
}

// Tells the listeners even when the value is unchanged: after takeFocusBack, a focus event from
// SDL calls them again.
void Window::setFocused(bool focused) {
    focused_ = focused;
    for (WindowListener* listener : std::vector(listeners_)) listener->focusChanged(focused_);
}

/// A press in the window means the player is back, even where nothing hands the focus over (no
/// window manager, or one that does not focus on click): the window asks for the focus and counts
/// as having it.
void Window::takeFocusBack(const SDL_Event& event) {
    const bool press =
        event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN || event.type == SDL_FINGERDOWN;
    if (!press || minimised_) return;
    SDL_RaiseWindow(handles_->window);
    SDL_SetWindowInputFocus(handles_->window);
    setFocused(true);
}

}  // namespace engine

/*
 * Offers one text clipboard interface over either the desktop's clipboard or a string held in
 * memory.
 */
#include "engine/platform/Clipboard.hpp"

#include <SDL2/SDL.h>

namespace engine {

namespace {
class SystemClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
    std::string text() const override {
        // SDL hands over a buffer that the caller must release with SDL_free, so the text is
        // copied out first; null becomes an empty string.
        char* held = SDL_GetClipboardText();
        std::string out = held ? held : "";
        SDL_free(held);
        return out;
    }
};

class MemoryClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override {
        text_ = text;
        return true;
    }
    std::string text() const override { return text_; }

private:
    std::string text_;
};
}  // namespace

std::shared_ptr<Clipboard> makeSystemClipboard() { return std::make_shared<SystemClipboard>(); }
std::shared_ptr<Clipboard> makeMemoryClipboard() { return std::make_shared<MemoryClipboard>(); }

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace Tarnwick {

/// What the lenient readers accept: a text, no text at all, or a message value, which counts as
/// a text only when it holds one (a number handed in as a number is not read).
class ParseInput {
public:
    ParseInput(const char* text) : text_(text ? std::optional<std::string_view>(text) : std::nullopt) {}
    ParseInput(std::string_view text) : text_(text) {}
    ParseInput(const std::string& text) : text_(text) {}
    ParseInput(const std::optional<std::string>& text) {
        if (text) text_ = *text;
    }
    ParseInput(std::nullopt_t) {}
    ParseInput(const engine::Value& value);

    /// The text, or none when the input is not a text.
    const std::optional<std::string_view>& text() const { return text_; }
    /// The message value handed in, if any.
    const engine::Value* value() const { return value_; }

private:
    std::optional<std::string_view> text_;
    const engine::Value* value_ = nullptr;
};

}  // namespace Tarnwick

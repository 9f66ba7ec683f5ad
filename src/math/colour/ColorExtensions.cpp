/*
 * Turns colours into delimited byte text and back, and derives colours from positions and grid
 * indices. Writing goes through ToByte for each channel; reading splits the text, parses each
 * piece on its own and divides by 255. Parse failures are reported through the current world's log
 * and replaced by fixed values, so a caller gets a colour in every case.
 */
#include "math/colour/ColorExtensions.hpp"

#include <charconv>
#include <optional>

#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"
#include "math/MathfExtensions.hpp"

namespace Tarnwick {

using engine::Color;

// Clamping first keeps the product within 0..255, so 1.7 gives 255 and -0.2 gives 0.
int ColorExtensions::ToByte(float channel) {
    return engine::mathf::toInt(engine::mathf::clamp01(channel) * 255.0f);
}

std::string ColorExtensions::ColorToString(Color c, char delimiter) {
    std::string text;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        // The text is empty only before the first channel, as each number writes at least one
        // digit, so no delimiter leads or trails.
        if (!text.empty()) text += delimiter;
        text += std::to_string(ToByte(channel));
    }
    return text;
}

// Without a current world there is no log to write to, and the message is dropped.
static void logError(const std::string& text) {
    if (engine::World* world = engine::World::currentOrNull()) world->log().error(text);
}

// Keeps empty pieces: "1,,2" gives three and an empty text gives one. The pieces are views into
// the text, which must outlive them.
static std::vector<std::string_view> split(std::string_view text, char delimiter) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(delimiter, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// An integer 0..255 with white space around it and an optional sign.
static std::optional<int> readByte(std::string_view piece) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!piece.empty() && space(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && space(piece.back())) piece.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a plus is taken off by hand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Parsing must consume the whole piece, so "12x" is refused rather than read as 12.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    if (value < 0 || value > 255) return std::nullopt;
    return value;
}

Color ColorExtensions::StringToColor(std::string_view str, char delimiter) {
    std::vector<std::string_view> pieces = split(str, delimiter);
    // Pieces after the fourth are ignored.
    if (pieces.size() < 4) {
        logError("Not enough colour components! [" + std::string(str) + "]");
        return Color::clear();
    }
    static constexpr const char* names[] = {"red", "green", "blue", "alpha"};
    float channels[4] = {};
    for (int i = 0; i < 4; ++i) {
        std::optional<int> value = readByte(pieces[i]);
        // A bad piece does not stop the loop: "255,x,0,255" logs green and still gives (1, 0, 0,
        // 1).
        if (!value) logError(std::string("Error decoding ") + names[i] + " from " + std::string(pieces[i]));
        channels[i] = static_cast<float>(value.value_or(0)) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

bool ColorExtensions::Approximately(Color a, Color b) { return MathfExtensions::Approximately(a, b); }

bool ColorExtensions::Approximately(engine::Color32 a, engine::Color32 b) { return a == b; }

Color ColorExtensions::GetColorFromPositionInBounds(engine::Vector3 v, const engine::Bounds& b) {
    // On an axis running from 2 to 6, position 3 gives 0.25 and position 8 gives 1.5.
    engine::Vector3 m = MathfExtensions::Map(v, b.min(), b.max(), {0, 0, 0}, {1, 1, 1});
    return {m.x, m.y, m.z, 1};
}

std::vector<std::vector<std::vector<Color>>> ColorExtensions::GetColorCube(int val) {
    if (val <= 0) return {};
    // Dividing by val rather than val - 1 means 0 is not reached: a size of 4 gives 1, 0.75, 0.5
    // and 0.25.
    auto grade = [val](int i) { return 1 - static_cast<float>(i) / static_cast<float>(val); };
    std::vector cube(val, std::vector(val, std::vector<Color>(val)));
    for (int i = 0; i < val; ++i)
        for (int j = 0; j < val; ++j)
            for (int k = 0; k < val; ++k) cube[i][j][k] = {grade(i), grade(j), grade(k), 1};
    return cube;
}

}  // namespace Tarnwick

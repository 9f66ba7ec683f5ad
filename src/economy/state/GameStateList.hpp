#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/DateTime.hpp"

namespace zorbly {

/// An ordered list of values kept as one comma-separated player text, read back in order with
/// typed reads. Values are not escaped: a comma inside one splits it.
class GameStateList {
public:
    static constexpr std::string_view separator = ",";

    /// The list stored under a player key.
    explicit GameStateList(std::string key);

    void load();
    void reset();
    int stateCount() const { return static_cast<int>(gameState_.size()); }
    void pushState(std::string_view stateObject);
    void pushState(const char* stateObject) { pushState(std::string_view(stateObject)); }
    void pushState(int stateObject);
    void pushState(float stateObject);
    void pushState(double stateObject);
    void pushState(bool stateObject);
    /// None is stored as the empty text.
    void pushState(std::nullopt_t) { gameState_.emplace_back(); }
    void save() const;
    void removeFromState() const;

    // Each read takes the next value, or the default past the end, and moves on either way.
    int nextInt(int defaultValue);
    float nextFloat(float defaultValue);
    double nextDouble(double defaultValue);
    bool nextBool(bool defaultValue);
    std::string nextString(std::string defaultValue);
    engine::DateTime nextDate(engine::DateTime defaultValue);

private:
    const std::string* next();

    std::string stateKey_;
    std::vector<std::string> gameState_;
    int readIndex_ = 0;
};

}  // namespace zorbly

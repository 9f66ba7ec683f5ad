#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorbly {

/// The player's saved values as the rest of the game reaches them: case-insensitive keys with text
/// values, which reach the disk at the player model's next save. The player model installs itself;
/// until then each world keeps its values in memory.
class PlayerStore {
public:
    virtual ~PlayerStore() = default;
    virtual std::optional<std::string> stringForKey(std::string_view key) const = 0;
    /// The text the key holds, read in place, or none: good until the store next changes.
    virtual const std::string* textForKey(std::string_view key) const = 0;
    virtual void setStringForKey(std::string_view key, std::string value) = 0;
    /// The same, written over the room of the text the key holds where the store can.
    virtual void setTextForKey(std::string_view key, std::string_view text) {
        setStringForKey(key, std::string(text));
    }

    /// `fallback` when absent; a text that is no number reads as 0.
    float floatForKey(std::string_view key, float fallback = 0) const;
    void setFloatForKey(std::string_view key, float value);
    /// "yes", "true", "y" and "1" are true; absent is false.
    bool boolForKey(std::string_view key) const;

    static PlayerStore& current();
    static void install(std::shared_ptr<PlayerStore> store);
};

/// A player store in memory: the stand-in until the player model exists, and for tests.
class MapPlayerStore final : public PlayerStore {
public:
    std::optional<std::string> stringForKey(std::string_view key) const override;
    const std::string* textForKey(std::string_view key) const override;
    void setStringForKey(std::string_view key, std::string value) override;
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;  // keys lower-cased
};

}  // namespace zorbly

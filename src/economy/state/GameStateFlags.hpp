#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbly {

/// Thirty-two flags kept as one player int, written through on every change when made with a key.
class GameStateFlags {
public:
    /// Flags of a raw value, stored nowhere: their owner writes them.
    explicit GameStateFlags(std::int32_t rawValue);
    /// The flags stored under a player key (0 when absent).
    explicit GameStateFlags(std::string key);

    std::int32_t intValue() const { return flagInt_; }
    /// False for an index outside 0 to 31.
    bool flagIsSet(int indexNumber) const;
    bool operator[](int key) const { return flagIsSet(key); }
    /// Changes nothing for an index outside 0 to 31.
    void setFlag(int indexNumber, bool stateValue);
    /// Every flag at once, from a raw value.
    void clear(std::int32_t value);
    void save() const;
    void removeFromState() const;

private:
    static std::uint32_t mask(int indexNumber);

    std::optional<std::string> stateKey_;
    std::int32_t flagInt_ = 0;
};

}  // namespace zorbly

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Tarnwick {

class JsonValue;
using JsonArray = std::vector<JsonValue>;

/// A JSON object: members in the order their names first appeared; setting a name again replaces
/// its value in place.
class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;

    /// The member's value, or null when there is no such member.
    const JsonValue* find(std::string_view name) const;
    JsonValue* find(std::string_view name);
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    void set(std::string name, JsonValue value);

    // Defined below, where the member type is complete.
    std::size_t size() const;
    bool empty() const;
    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;
    bool operator==(const JsonObject& other) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Member> members_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

/// One value of a JSON text: null, a boolean, a number (always a double), a text, an array or an
/// object. Reading the wrong kind gives the fallback.
class JsonValue {
public:
    enum class Kind : std::uint8_t { null, boolean, number, text, array, object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool v) : data_(v) {}
    JsonValue(int v) : data_(static_cast<double>(v)) {}
    JsonValue(std::int64_t v) : data_(static_cast<double>(v)) {}
    JsonValue(float v) : data_(static_cast<double>(v)) {}
    JsonValue(double v) : data_(v) {}
    JsonValue(std::string v) : data_(std::move(v)) {}
    JsonValue(const char* v) : data_(std::string(v)) {}
    JsonValue(JsonArray v) : data_(std::move(v)) {}
    JsonValue(JsonObject v) : data_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::null; }

    bool asBool(bool fallback = false) const { return read<bool>(fallback); }
    double asNumber(double fallback = 0) const { return read<double>(fallback); }
    /// Empty for any other kind.
    const std::string& asText() const;
    const JsonArray& asArray() const;
    const JsonObject& asObject() const;
    JsonArray* array() { return std::get_if<JsonArray>(&data_); }
    JsonObject* object() { return std::get_if<JsonObject>(&data_); }

    bool operator==(const JsonValue& other) const { return data_ == other.data_; }

private:
    template <class T>
    T read(T fallback) const {
        const T* v = std::get_if<T>(&data_);
        return v ? *v : fallback;
    }
    std::variant<std::monostate, bool, double, std::string, JsonArray, JsonObject> data_;
};

inline std::size_t JsonObject::size() const { return members_.size(); }
inline bool JsonObject::empty() const { return members_.empty(); }
inline std::vector<JsonObject::Member>::const_iterator JsonObject::begin() const { return members_.begin(); }
inline std::vector<JsonObject::Member>::const_iterator JsonObject::end() const { return members_.end(); }

}  // namespace Tarnwick

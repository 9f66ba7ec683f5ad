#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"

namespace engine {

/// Base of plain data handed around as a message argument or a notification's object.
struct Record {
    virtual ~Record() = default;
};

/// A message argument or a notification's object: none, bool, int, float, text, colour, a reference
/// or a record. Readers test the kind; reading the wrong kind gives none (the fallback).
class Value {
public:
    enum class Kind : std::uint8_t { none, boolean, integer, real, text, colour, reference, record };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Color v) : data_(v) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(const Ref<T>& v) : data_(Ref<Object>(v.get())) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(T* v) : data_(Ref<Object>(v)) {}
    Value(std::shared_ptr<const Record> v) : data_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNone() const { return kind() == Kind::none; }

    bool asBool(bool fallback = false) const { return read<bool>(fallback); }
    int asInt(int fallback = 0) const { return read<int>(fallback); }
    float asFloat(float fallback = 0) const { return read<float>(fallback); }
    /// The text, or empty for any other kind.
    const std::string& asText() const;
    /// Becomes this text, written over the room of the text it holds if it holds one: a value
    /// kept for a notification sent again and again takes no new text.
    Value& assignText(std::string_view text);
    Color asColor(Color fallback = {}) const { return read<Color>(fallback); }
    Ref<Object> asObject() const { return read<Ref<Object>>({}); }
    template <class T>
    Ref<T> asRef() const {
        return Ref<T>(dynamic_cast<T*>(asObject().get()));
    }
    template <class T>
    std::shared_ptr<const T> asRecord() const {
        auto* record = std::get_if<std::shared_ptr<const Record>>(&data_);
        return record ? std::dynamic_pointer_cast<const T>(*record) : nullptr;
    }

    bool operator==(const Value& other) const = default;

private:
    template <class T>
    T read(T fallback) const {
        auto* v = std::get_if<T>(&data_);
        return v ? *v : fallback;
    }
    std::variant<std::monostate, bool, int, float, std::string, Color, Ref<Object>,
                 std::shared_ptr<const Record>>
        data_;
};

}  // namespace engine

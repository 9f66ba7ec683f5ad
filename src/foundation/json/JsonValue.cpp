/*
 * Stores an object's members in a vector that keeps their order, with a map from name to position
 * so a lookup needs no scan. Text, array and object reads return references, to one shared empty
 * value when the kind differs.
 */
#include "foundation/json/JsonValue.hpp"

namespace Tarnwick {

const JsonValue* JsonObject::find(std::string_view name) const {
    auto found = index_.find(name);
    return found == index_.end() ? nullptr : &members_[found->second].second;
}

JsonValue* JsonObject::find(std::string_view name) {
    return const_cast<JsonValue*>(static_cast<const JsonObject*>(this)->find(name));
}

void JsonObject::set(std::string name, JsonValue value) {
    if (JsonValue* existing = find(name)) {
        *existing = std::move(value);
        return;
    }
    // The size before the append is the new member's position, so the first gets 0. The name is
    // copied here because the next line moves it away.
    index_.emplace(name, members_.size());
    members_.emplace_back(std::move(name), std::move(value));
}

// Order counts: {a, b} and {b, a} with the same values compare unequal.
bool JsonObject::operator==(const JsonObject& other) const { return members_ == other.members_; }

const std::string& JsonValue::asText() const {
    static const std::string empty;
    const auto* v = std::get_if<std::string>(&data_);
    return v ? *v : empty;
}

const JsonArray& JsonValue::asArray() const {
    static const JsonArray empty;
    const auto* v = std::get_if<JsonArray>(&data_);
    return v ? *v : empty;
}

const JsonObject& JsonValue::asObject() const {
    static const JsonObject empty;
    const auto* v = std::get_if<JsonObject>(&data_);
    return v ? *v : empty;
}

}  // namespace Tarnwick

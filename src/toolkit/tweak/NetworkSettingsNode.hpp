#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "toolkit/tweak/EngineSerializableType.hpp"

namespace Tarnwick {

/// A settings node: placed beside something whose settings are tweaked live, it turns them into a
/// table of named values and applies such a table. The live settings link finds nodes by their
/// identifier.
class NetworkSettingsNode : public engine::Component {
public:
    std::string overrideIdentifier;

    static void describe(engine::Type<NetworkSettingsNode>& type);

    /// Names the encoder; it ends the identifier.
    virtual std::string EncoderType() const = 0;
    /// The current settings, which become the last known ones.
    virtual SettingsTable Encode() = 0;
    /// Applies a table; throws SettingsReadError for a missing key or a value of another kind.
    virtual void Decode(const SettingsTable& data) = 0;
    /// Whether the settings differ from the last encoded or decoded ones.
    virtual bool HasUpdated() = 0;

    /// `overrideIdentifier` when set, else every name from the root down to this object, each
    /// followed by a backslash, then ":" and the encoder type. Worked out once.
    const std::string& Identifier();

private:
    std::optional<std::string> identifier_;
};

}  // namespace Tarnwick

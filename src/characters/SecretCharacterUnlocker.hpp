#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// Gives the secret pilots that play earns: the one a terrain's challenge or a season leaves
/// pending in "SecretUnlockCharacterID", and the one whose collectables the player has gathered
/// enough of. At the hangar it unlocks the pilot and shows it in the carousel with its banner.
class SecretCharacterUnlocker : public engine::Component {
public:
    static constexpr std::string_view pendingKey = "SecretUnlockCharacterID";
    static constexpr std::string_view collectablesNeededKey = "collectables for secret pilot";
    static constexpr float hangarDelay = 0.5f;  // seconds: the hangar has moved in by then
    static constexpr float bannerDelay = 0.3f;  // seconds after the carousel shows the pilot

    static void describe(engine::Type<SecretCharacterUnlocker>& type);
    static SecretCharacterUnlocker* instance();

    void start() override;
    /// Looks for a pilot that is due, and unlocks it shortly after the hangar has come up.
    void checkForPendingUnlock();
    /// The pilot that is due, if any; a pending one that is no pilot or already owned is dropped.
    std::optional<std::string> dueSecretCharacter();
    /// Unlocks the pilot and shows it.
    void unlockSecretCharacter(const std::string& characterID);

private:
    std::optional<std::string> collectedCharacter() const;
    static bool canBeGiven(std::string_view characterID);
    bool unlockScheduled_ = false;
};

}  // namespace zorbly

/*
 * Names the publisher's online parameters and declares the typed reads for them, plus a component
 * that ties an object's visibility to one. Nothing is cached here: a read passes the key and the
 * caller's default on, so two reads may differ if the publisher's value changes between them.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine {
// Declared only, since describe takes it by reference; the source file includes the full
// definition.
template <class T>
class Type;
}

namespace zorbly {

/// The publisher's online parameters: values it can change without a new build, each read afresh
/// with its default.
class Tebu3OnlineParameter {
public:
    // The text is what is looked up at the publisher, so it must match the name used there letter
    // for letter.
    static constexpr std::string_view INTERSTITIAL_GAMETIMES_AFTER_TUTORIAL =
        "interstitial_gametimes_after_tutorial";
    static constexpr std::string_view INTERSTITIAL_COUNTDOWN = "interstitial_countdown";
    static constexpr std::string_view INTERSTITIAL_INTERVAL = "interstitial_interval";
    static constexpr std::string_view INTERSTITIAL_AFTER_DAILY_MISSION = "interstitial_after_daily_mission";
    static constexpr std::string_view INTERSTITIAL_AFTER_NEW_CHARACTER = "interstitial_after_new_character";
    static constexpr std::string_view VIDEO_WHEN_NOT_ENOUGH_COIN = "video_when_not_enough_coin";
    static constexpr std::string_view CONTINUE_HIDE_COIN_BANNER = "continue_hide_coin_banner";
    static constexpr std::string_view DAILY_MISSION_DOUBLE_REWARD = "daily_mission_double_reward";
    static constexpr std::string_view OPEN_UI_LATEST_THING = "open_ui_latest_thing";
    static constexpr std::string_view OPEN_UI_TELL_FRIEND = "open_ui_tell_friend";
    static constexpr std::string_view OPEN_UI_PLAY_ON_OTHER_PLATFORM = "open_ui_play_on_other_platform";
    static constexpr std::string_view OPEN_UI_WHATS_NEW = "open_ui_whats_new";
    static constexpr std::string_view OPEN_UI_MORE_GAME = "open_ui_more_game";
    static constexpr std::string_view FREE_PRIZE_COUNTDOWN_HOUR = "free_prize_countdown_hour";

    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
};

/// Shows its object only while the online switch `key` is on, checked each time it is enabled.
class Tebu3OnlineParamRequirement : public engine::Component {
public:
    // Compared as a switch, so the parameter it names should hold a boolean.
    std::string key;

    static void describe(engine::Type<Tebu3OnlineParamRequirement>& type);
    // Once this has hidden the object, something else has to activate it before the switch is read
    // again.
    void onEnable() override;
};

}  // namespace zorbly

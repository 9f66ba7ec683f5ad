#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/AnalyticsProvider.hpp"

namespace zorbly {

/// The analytics hub: hands each event to every provider in turn, and keeps the player's A/B
/// group and the shared parameters that the game's own events are built in.
class AnalyticsController : public engine::Component {
public:
    using Group = AnalyticsGroup;
    /// The player-model integer that keeps the group.
    static constexpr std::string_view AB_GROUP_SAVE_STRING = "aabg";

    AnalyticsParams analyticsDictCache;
    std::vector<std::unique_ptr<AnalyticsProvider>> providers;
    bool bootstrapCompleted = false;
    bool sendAnalytics = false;
    Group abGroup = Group::UNDEFINED;

    /// Builds and starts the providers: the engine's, the publisher's, and the maker's when the
    /// remote setting "vantor_analytics_on" is 1.
    virtual void bootstrap();
    bool ready() const;
    void logEvent(std::string_view eventName, AnalyticsParams& eventData);
    void setUserID(const std::string& newUserID);

    Group getGroupID();
    static Group GenerateGroup();
    /// floor(sqrt(seconds)).
    static int groupIntToIncrement(float seconds);
    /// Clears the shared parameters and sets the two that every game event carries.
    void initialiseAnalyticsDict();

private:
    std::string eventName_;  // the providers' text of the event's name, kept from event to event
    bool inEvent_ = false;
};

}  // namespace zorbly

/*
 * Drives the developer entries, the god-mode marker, the test-ad button and the CloudTime display.
 * The options and the button change when called or notified, while the clock text is rebuilt on
 * each update. Clock text passes through one formatter that prints the date's fields as given, so
 * a zone shift has to be applied before it, as debugLocalTimeText does.
 */
#include "tools/debug/DebugPanels.hpp"

#include <fmt/format.h>

#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/Value.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/values/CultureDates.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/time/CloudTime.hpp"

namespace zorbly {

ENGINE_REGISTER(DebugOptions);
ENGINE_REGISTER(DebugAdButton);
ENGINE_REGISTER(DebugDisplayCloudTime);

namespace {

/// The date's own fields as a long date and a short time, with no zone conversion.
std::string dateAndTimeText(engine::DateTime date) {
    // Twelve-hour clock: hours 0 and 12 both print as 12, and 13 prints as 1; the AM or PM below
    // tells them apart.
    const int hour = date.hour() % 12 == 0 ? 12 : date.hour() % 12;
    return fmt::format("{} {}:{:02} {}", engine::culture::longDate(date, "en-US"), hour, date.minute(),
                       date.hour() < 12 ? "AM" : "PM");
}

}  // namespace

std::string debugLocalTimeText(engine::DateTime utc) {
    const engine::SystemClock& clock = *engine::World::current().platform().clock;
    // The offset is looked up for this very instant, so times on either side of a daylight-saving
    // change can get different offsets.
    return dateAndTimeText((utc + clock.localOffset(utc)).withKind(engine::DateTime::Kind::local));
}

void DebugOptions::describe(engine::Type<DebugOptions>& type) {
    type.field<&DebugOptions::debugOptions>("debugOptions")
        .field<&DebugOptions::godModeIndicator>("godModeIndicator")
        .operation<&DebugOptions::activateDebugOptions>("activateDebugOptions")
        .operation<&DebugOptions::deactivateDebugOptions>("deactivateDebugOptions");
}

void DebugOptions::onEnable() {
    // Hidden on each enable until a ToggleGodModeUI notification says otherwise.
    if (godModeIndicator) godModeIndicator->setActive(false);
    engine::Ref<DebugOptions> self(this);
    Tarnwick::NotificationServer::instance().addObserver(this, "ToggleGodModeUI",
                                                         [self](const engine::Value& isOn) {
                                                             if (self) self->toggleGodModeUi(isOn);
                                                         });
}

void DebugOptions::toggleGodModeUi(const engine::Value& isOn) {
    if (godModeIndicator) godModeIndicator->setActive(isOn.asBool());
}

void DebugOptions::setOptionsActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& option : debugOptions)
        if (option) option->setActive(active);
}

void DebugAdButton::describe(engine::Type<DebugAdButton>& type) {
    type.field<&DebugAdButton::adButton>("adButton")
        .operation<&DebugAdButton::panelWillMoveIn>("panelWillMoveIn");
}

void DebugAdButton::panelWillMoveIn() {
    // Read once per call, so a video that becomes available later does not enable the button until
    // this runs again.
    if (adButton) adButton->interactable = AdNetworkController::instance().isVideoAvailable(false, true);
}

void DebugDisplayCloudTime::describe(engine::Type<DebugDisplayCloudTime>& type) {
    type.field<&DebugDisplayCloudTime::cloudTimeDisplay>("cloudTimeDisplay");
}

void DebugDisplayCloudTime::update() {
    if (!cloudTimeDisplay) return;
    const engine::DateTime now = CloudTime::UtcTime();
    // Before CloudTime is ready the time's fields are shown unshifted, with the marker appended.
    cloudTimeDisplay->text =
        CloudTime::IsReady() ? debugLocalTimeText(now) : dateAndTimeText(now) + "offline";
}

}  // namespace zorbly

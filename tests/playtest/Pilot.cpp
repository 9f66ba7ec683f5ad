#include "Pilot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/input/InputEvents.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/GameController.hpp"
#include "game/ball/BouncingBall.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/PlayerController.hpp"
#include "player/ShipMount.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/pickups/Powerup.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/objectives/ObjectiveGoal.hpp"

namespace playtest {

namespace {
constexpr float stepSeconds = 1.0f / 60.0f;
constexpr const char* touchPanel = "GameTouchControlPanel";

/// What a player presses on each screen, the first that shows winning. Continues are declined,
/// nothing is bought, and a screen that stands in the way between runs is left by its way on.
struct Answer {
    const char* panel;
    const char* button;
};
constexpr Answer answers[] = {
    {"TutorialInputIntroPanel", "dismiss button"},
    {"ContinueBannerThermometer", "NoThanks"},
    {"SkipDeathPhotoHighScore", "Skip"},
    {"SkipDeathPhoto", "Skip"},
    {"EndOfGame LevelUpPanel", "Continue"},
    {"GameOverMenu", "Restart"},
    {"DailyRewardButtons", "Claim"},
    {"BonusCoinContinueButtons", "Continue"},
};
// Then the hangar: a run, or for the day's mission the missions and on their screen the day's.
constexpr Answer runAnswers[] = {{"FitoutMiddleButtons", "Play"}};
constexpr Answer dailyAnswers[] = {{"DailyMissionsPanel", "Play"}, {"FitoutTopButtons", "Missions"}};
// Panels that show beside others and ask for nothing.
constexpr const char* passive[] = {touchPanel, "PauseButtonPanel", "QuestProgressBanner", "GameHUD"};

float length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

engine::Vector2 toward(engine::Vector2 from, engine::Vector2 to, float most) {
    const engine::Vector2 d = to - from;
    const float l = length(d);
    return l <= most ? to : from + d * (most / l);
}

engine::Vector2 clampTo(engine::Vector2 p, engine::Vector2 lo, engine::Vector2 hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

zorbly::PanelMover* panelNamed(engine::World& world, const std::string& name) {
    auto* panels = world.findObjectOfType<zorbly::PanelHelper>();
    if (!panels) return nullptr;
    for (const engine::Ref<zorbly::PanelMover>& panel : panels->myPanels)
        if (panel && panel->sceneObject().name() == name) return panel.get();
    return nullptr;
}

bool isIn(const zorbly::PanelMover* panel) { return panel && panel->panelIsIn && !panel->onTheWayOut; }

/// The middle of a control on the screen, in pixels from the bottom left.
engine::Vector2 middleOf(engine::SceneObject& control) {
    const auto* rect = control.getComponent<engine::ui::RectTransform>();
    if (!rect) return {};
    const auto corners = rect->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

/// The frontmost visible back button, for a screen the pilot has no answer for.
engine::SceneObject* visibleBackButton(engine::World& world) {
    std::vector<zorbly::BackButton*> found;
    world.findObjectsOfType(found);
    zorbly::BackButton* front = nullptr;
    for (zorbly::BackButton* back : found) {
        zorbly::PanelMover* panel = back->panel();
        if (!back->sceneObject().isActiveInHierarchy() || !back->button() || !isIn(panel)) continue;
        if (!front || panel->index > front->panel()->index) front = back;
    }
    return front ? &front->button()->sceneObject() : nullptr;
}

/// A thing's place and size on the screen; none when no part of it is on the screen. A thing
/// half past the edge is seen by what shows of it, as a player sees the wing of one coming in.
std::optional<std::pair<engine::Vector2, float>> onScreen(const engine::Camera& camera,
                                                          const engine::Bounds& bounds,
                                                          engine::Vector2 screen) {
    const engine::Vector3 middle = camera.worldToScreenPoint(bounds.center);
    if (middle.z <= 0) return std::nullopt;
    const engine::Vector3 side =
        camera.worldToScreenPoint(bounds.center + engine::Vector3{bounds.extents.x, 0, 0});
    const engine::Vector3 ahead =
        camera.worldToScreenPoint(bounds.center + engine::Vector3{0, 0, bounds.extents.z});
    const float radius = std::max(length(side.xy() - middle.xy()), length(ahead.xy() - middle.xy()));
    if (middle.x < -radius || middle.y < -radius || middle.x > screen.x + radius ||
        middle.y > screen.y + radius)
        return std::nullopt;
    return std::pair{middle.xy(), radius};
}
}  // namespace

const char* pilotName(PilotKind kind) {
    switch (kind) {
        case PilotKind::still:
            return "still";
        case PilotKind::novice:
            return "novice";
        case PilotKind::skilled:
            return "skilled";
    }
    return "?";
}

Pilot::Params Pilot::paramsOf(PilotKind kind) {
    switch (kind) {
        case PilotKind::novice:
            return {.reactionFrames = 21,
                    .thinkFrames = 6,
                    .lookAhead = 0.6f,
                    .aimError = 40,
                    .handSpeed = 1400,
                    .margin = 10,
                    .planeFraction = 0.8f};
        case PilotKind::skilled:
            return {.reactionFrames = 1,
                    .thinkFrames = 1,
                    .lookAhead = 0.9f,
                    .aimError = 6,
                    .handSpeed = 3000,
                    .margin = 14,
                    .planeFraction = 0.55f};
        case PilotKind::still:
            break;
    }
    return {.reactionFrames = 1,
            .thinkFrames = 1,
            .lookAhead = 0,
            .aimError = 0,
            .handSpeed = 0,
            .margin = 0,
            .planeFraction = 1};
}

Pilot::Pilot(PilotKind kind, unsigned long long seed, bool daily)
    : kind_(kind), params_(paramsOf(kind)), daily_(daily), random_(seed) {}

void Pilot::relaunched() {
    pending_.clear();
    busyUntil_ = 0;
    holding_ = false;
    offset_.reset();
    seen_.clear();
    tracks_.clear();
    flyingSince_ = -1;
    chargingSince_ = -1;
    screen_.clear();
}

void Pilot::later(int frames, std::function<void(engine::InputEvents&)> what) {
    pending_.emplace_back(frame_ + frames, std::move(what));
}

void Pilot::act(engine::World& world, engine::InputEvents& events) {
    ++frame_;
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].first > frame_) {
            ++i;
            continue;
        }
        auto what = std::move(pending_[i].second);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        what(events);
    }
    View view = look(world);
    track(view);
    seen_.push_back(view);
    while (seen_.size() > 60) seen_.pop_front();
    if (view.flying) return fly(world, events);
    if (holding_) {
        events.mouseButton(engine::MouseButton::left, false);
        holding_ = false;
        busyUntil_ = std::max(busyUntil_, frame_ + 30);
    }
    flyingSince_ = -1;
    if (frame_ >= busyUntil_) useMenus(world, events);
}

Pilot::View Pilot::look(engine::World& world) {
    View view;
    auto* game = world.findObjectOfType<zorbly::GameController>();
    auto* collector = world.findObjectOfType<zorbly::TouchEventCollector>();
    if (!game || !game->hasBooted || !game->playerIsActive || !game->player || game->player->isDead ||
        !collector || !collector->playerCamera || !isIn(panelNamed(world, touchPanel)))
        return view;
    for (const Answer& answer : answers)
        if (isIn(panelNamed(world, answer.panel))) return view;
    const engine::Screen& screen = engine::Screen::current();
    const engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const engine::Camera& camera = *collector->playerCamera;
    const zorbly::PlayerController& player = *game->player;
    engine::Bounds planeBounds{player.transform().position(), {1, 0.5f, 1}};
    if (player.shipMount)
        if (auto* mesh = player.shipMount->sceneObject().getComponent<engine::MeshRenderer>())
            planeBounds = mesh->bounds();
    planeBounds.center = player.transform().position();
    const auto plane = onScreen(camera, planeBounds, size);
    if (!plane) return view;
    view.flying = true;
    view.plane = plane->first;
    view.planeRadius = plane->second * params_.planeFraction;
    view.touchMin = {collector->screenPointMin.x * size.x, collector->screenPointMin.y * size.y};
    view.touchMax = {collector->screenPointMax.x * size.x, collector->screenPointMax.y * size.y};
    std::vector<zorbly::EnemyController*> enemies;
    world.findObjectsOfType(enemies);
    for (zorbly::EnemyController* enemy : enemies) {
        if (!enemy->sceneObject().isActiveInHierarchy() || enemy->killed) continue;
        const engine::Bounds bounds = enemy->mainCollider
                                          ? enemy->mainCollider->bounds()
                                          : engine::Bounds{enemy->transform().position(), {1, 1, 1}};
        if (const auto seen = onScreen(camera, bounds, size))
            view.things.push_back({.at = seen->first, .radius = seen->second, .enemy = true, .who = enemy});
    }
    seeGoals(world, camera, size, view);
    std::vector<zorbly::Bullet*> shots;
    world.findObjectsOfType(shots);
    for (zorbly::Bullet* shot : shots) {
        if (!shot->sceneObject().isActiveInHierarchy() || shot->isExploded) continue;
        if (shot->firedBy == "player") {
            ++view.planeShots;
            continue;
        }
        const engine::Bounds bounds = shot->myCollider
                                          ? shot->myCollider->bounds()
                                          : engine::Bounds{shot->transform().position(), {0.3f, 0.3f, 0.3f}};
        if (const auto seen = onScreen(camera, bounds, size))
            view.things.push_back(
                {.at = seen->first, .radius = std::max(seen->second, 4.0f), .enemy = false, .who = shot});
    }
    return view;
}

// A day's mission shows its goal on the screen, and a player flies for what it asks: its stars, the
// coins of a day of coins, and a weapon pickup, without which a day that starts with no gun cannot
// be played.
void Pilot::seeGoals(engine::World& world, const engine::Camera& camera, engine::Vector2 size, View& view) {
    const zorbly::ObjectiveController* objectives = zorbly::ObjectiveController::instance().get();
    if (!objectives || !objectives->currentObjective) return;
    view.dayMission = true;
    const auto scoring = objectives->currentObjective->scoringType;
    const auto see = [&](const engine::Component& thing, float size3d) {
        const engine::Bounds bounds{thing.transform().position(), {size3d, size3d, size3d}};
        if (const auto seen = onScreen(camera, bounds, size))
            view.goals.push_back({.at = seen->first, .radius = seen->second, .who = &thing});
    };
    if (scoring == zorbly::Objective::ScoringType::Collectables) {
        std::vector<zorbly::ObjectiveGoal*> stars;
        world.findObjectsOfType(stars);
        for (const zorbly::ObjectiveGoal* star : stars)
            if (star->sceneObject().isActiveInHierarchy() && star->isActive && !star->objectiveComplete)
                see(*star, 0.8f);
    }
    if (scoring == zorbly::Objective::ScoringType::Coins) {
        std::vector<zorbly::PowerupCoin*> coins;
        world.findObjectsOfType(coins);
        for (const zorbly::PowerupCoin* coin : coins)
            if (coin->sceneObject().isActiveInHierarchy() && !coin->hasBeenCollected) see(*coin, 0.5f);
    }
    if (scoring == zorbly::Objective::ScoringType::Bounces) {
        // The ball is a thing of the screen: the plane goes where it will come down to the plane.
        constexpr float ballRadius = 28;
        std::vector<zorbly::BouncingBallMover*> balls;
        world.findObjectsOfType(balls);
        for (const zorbly::BouncingBallMover* ball : balls) {
            const engine::Rigidbody2D* body = ball->myRigidbody2D.get();
            if (!body || !ball->sceneObject().isActiveInHierarchy()) continue;
            const engine::Vector2 at = body->position(), velocity = body->velocity();
            const float fall = 9.81f * body->gravityScale, drop = at.y - view.plane.y;
            const float t = fall > 0 && drop > 0
                                ? (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * fall * drop)) / fall
                                : 0;
            // Off the walls at the screen's sides it comes back as from a mirror.
            const float span = size.x - 2 * ballRadius, away = at.x - ballRadius + velocity.x * t;
            const float folded = std::fmod(std::abs(away), 2 * span);
            const float x = ballRadius + (folded > span ? 2 * span - folded : folded);
            // Low on the screen, the ball has the furthest to fall to the paddle: the most time.
            view.goals.push_back({.at = {x, 0.12f * size.y}, .radius = ballRadius, .who = ball});
            view.ballUp = true;
        }
    }
    std::vector<zorbly::PowerupWeapons*> weapons;
    world.findObjectsOfType(weapons);
    for (const zorbly::PowerupWeapons* weapon : weapons)
        if (weapon->sceneObject().isActiveInHierarchy()) see(*weapon, 0.5f);
}

// Motion is what a player sees from a thing's last few frames; a pooled thing that turns up far
// from where it was is a new one.
void Pilot::track(View& view) {
    constexpr float jump = 120;  // pixels in a frame
    std::map<const void*, std::pair<engine::Vector2, engine::Vector2>> now;
    for (std::vector<Sighting>* list : {&view.things, &view.goals})
        for (Sighting& thing : *list) {
            const auto was = tracks_.find(thing.who);
            if (was != tracks_.end() && length(thing.at - was->second.first) < jump) {
                const engine::Vector2 moved = (thing.at - was->second.first) * (1 / stepSeconds);
                thing.velocity = was->second.second * 0.5f + moved * 0.5f;
            }
            now[thing.who] = {thing.at, thing.velocity};
        }
    tracks_ = std::move(now);
}

void Pilot::fly(engine::World& world, engine::InputEvents& events) {
    (void)world;
    const View& latest = seen_.back();
    if (flyingSince_ < 0) flyingSince_ = frame_;
    // A plane that does not fire is not held: the hand lifts and presses again. On a day's mission
    // that takes the gun away, the hand stays up while nothing comes at the plane, until the lifted
    // finger has charged the missiles that the next touch fires; but not while a ball is up, which
    // only the plane under it keeps from falling.
    if (holding_ && latest.planeShots == 0 && frame_ - lastFired_ > 45) {
        events.mouseButton(engine::MouseButton::left, false);
        holding_ = false;
        lastFired_ = frame_;
        if (latest.dayMission && !latest.ballUp) chargingSince_ = frame_;
        return;
    }
    if (latest.planeShots > 0) lastFired_ = frame_;
    if (!holding_) {
        // The finger goes down on the plane a moment after the run shows, as a player's does.
        if (frame_ - flyingSince_ < 12) return;
        if (chargingSince_ >= 0) {
            const View& acted =
                seen_[seen_.size() -
                      std::min<std::size_t>(static_cast<std::size_t>(params_.reactionFrames), seen_.size())];
            if (frame_ - chargingSince_ < missileChargeFrames &&
                !(acted.flying && (endangered(acted) || acted.ballUp)))
                return;
            chargingSince_ = -1;
        }
        pointer_ = clampTo(latest.plane, latest.touchMin, latest.touchMax);
        events.mouseMoved(pointer_, {});
        events.mouseButton(engine::MouseButton::left, true);
        holding_ = true;
        heldSince_ = lastFired_ = frame_;
        wanted_ = latest.plane;
        return;
    }
    if (kind_ == PilotKind::still) return;
    const std::int64_t flown = frame_ - heldSince_;
    // Where the plane sits against the pointer is learnt while it rests.
    if (seen_.size() >= 2) {
        const engine::Vector2 drift = latest.plane - seen_[seen_.size() - 2].plane;
        if (flown > 30 && length(drift) < 1.0f) {
            const engine::Vector2 offset = latest.plane - pointer_;
            offset_ = offset_ ? *offset_ * 0.9f + offset * 0.1f : offset;
        }
    }
    if (flown % params_.thinkFrames == 0) {
        const std::size_t back =
            std::min<std::size_t>(static_cast<std::size_t>(params_.reactionFrames), seen_.size());
        const View& acted = seen_[seen_.size() - back];
        if (acted.flying) {
            const engine::Screen& screen = engine::Screen::current();
            wanted_ = choose(acted, {static_cast<float>(screen.width), static_cast<float>(screen.height)});
        }
    }
    const engine::Vector2 goal =
        clampTo(wanted_ - offset_.value_or(engine::Vector2{}), latest.touchMin, latest.touchMax);
    const engine::Vector2 next = toward(pointer_, goal, params_.handSpeed * stepSeconds);
    if (length(next - pointer_) > 0.01f) {
        events.mouseMoved(next, next - pointer_);
        pointer_ = next;
    }
}

// Whether something would reach the plane within the look-ahead if it stayed where it is.
bool Pilot::endangered(const View& view) const {
    constexpr int samples = 10;
    for (const Sighting& thing : view.things) {
        const float reach = thing.radius + view.planeRadius + 2 * params_.margin;
        for (int i = 0; i <= samples; ++i) {
            const float t = params_.lookAhead * static_cast<float>(i) / samples;
            if (length(thing.at + thing.velocity * t - view.plane) < reach) return true;
        }
    }
    return false;
}

// The plan: of the places the plane could be in a moment, the one clear of everything that comes
// within the look-ahead, under the nearest enemy ahead, low on the screen, and near where it is.
engine::Vector2 Pilot::choose(const View& view, engine::Vector2 screen) {
    constexpr int samples = 10;
    const float planeSpeed = 0.9f * screen.x;  // pixels a second the plane is trusted to cover
    if (frame_ >= nextJitter_) {
        aimJitter_ = {gaussian(params_.aimError), 0};
        nextJitter_ = frame_ + 60;
    }
    const Sighting* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Sighting& thing : view.things) {
        if (!thing.enemy || thing.at.y < view.plane.y + thing.radius + view.planeRadius) continue;
        const float distance = length(thing.at - view.plane);
        if (distance < nearest) nearest = distance, target = &thing;
    }
    const engine::Vector2 lo{0.06f * screen.x, 0.06f * screen.y};
    const engine::Vector2 hi{0.94f * screen.x, 0.55f * screen.y};
    float homeY = 0.2f * screen.y;
    float aimX = view.plane.x;
    if (target) {
        const float flight = (target->at.y - view.plane.y) / (1.6f * screen.y);  // the shots' time to it
        aimX = target->at.x + (kind_ == PilotKind::skilled ? target->velocity.x * flight : 0) + aimJitter_.x;
    }
    // The nearest of the goal's things that the plane can still meet goes before any enemy: the
    // plane flies under where it will be once the plane is there, and waits for it low on the
    // screen, where the shots give the most time, rather than flying up among the enemies.
    const Sighting* goal = nullptr;
    nearest = std::numeric_limits<float>::max();
    for (const Sighting& thing : view.goals) {
        if (thing.at.y < lo.y - thing.radius) continue;
        const float distance = length(thing.at - view.plane);
        if (distance < nearest) nearest = distance, goal = &thing;
    }
    if (goal) {
        const float meet = std::min(1.0f, nearest / planeSpeed);
        const engine::Vector2 there = goal->at + goal->velocity * meet;
        aimX = there.x + aimJitter_.x;
        homeY = std::clamp(there.y, lo.y, 0.3f * screen.y);
    }
    engine::Vector2 best = view.plane;
    float bestCost = std::numeric_limits<float>::max();
    for (int gx = -10; gx <= 10; ++gx)
        for (int gy = -5; gy <= 5; ++gy) {
            const engine::Vector2 spot =
                clampTo(view.plane + engine::Vector2{gx * 0.055f * screen.x, gy * 0.03f * screen.y}, lo, hi);
            const float travel = length(spot - view.plane);
            const float arrive = std::max(0.1f, travel / planeSpeed);
            float cost = std::abs(spot.x - aimX) * 0.6f + std::abs(spot.y - homeY) * (goal ? 0.6f : 0.4f) +
                         travel * 0.1f;
            for (const Sighting& thing : view.things) {
                const float reach = thing.radius + view.planeRadius + params_.margin;
                if (length(thing.at - view.plane) >
                    reach + params_.lookAhead * (length(thing.velocity) + planeSpeed))
                    continue;
                for (int i = 0; i <= samples; ++i) {
                    const float t = params_.lookAhead * static_cast<float>(i) / samples;
                    const float along = std::min(1.0f, t / arrive);
                    const engine::Vector2 plane = view.plane + (spot - view.plane) * along;
                    const engine::Vector2 there = thing.at + thing.velocity * t;
                    const float gap = length(plane - there) - reach;
                    if (gap < 0)
                        cost += 4000 + 20 * -gap - 2000 * t / std::max(params_.lookAhead, 0.01f);
                    else if (gap < 2 * params_.margin)
                        cost += (2 * params_.margin - gap) * 4;
                }
            }
            if (cost < bestCost) bestCost = cost, best = spot;
        }
    return best;
}

void Pilot::clickAt(engine::InputEvents& events, engine::Vector2 at) {
    // A real move first, as a hand does, then a press and a release a few frames apart.
    events.mouseMoved(at - engine::Vector2{12, 12}, {});
    later(1, [at](engine::InputEvents& e) { e.mouseMoved(at, {12, 12}); });
    later(3, [](engine::InputEvents& e) { e.mouseButton(engine::MouseButton::left, true); });
    later(5, [](engine::InputEvents& e) { e.mouseButton(engine::MouseButton::left, false); });
}

bool Pilot::pressButton(engine::World& world, engine::InputEvents& events, const std::string& panel,
                        const std::string& button) {
    zorbly::PanelMover* mover = panelNamed(world, panel);
    if (!isIn(mover)) return false;
    std::vector<engine::ui::Button*> buttons;
    mover->sceneObject().getComponentsInChildren(buttons);
    for (engine::ui::Button* found : buttons) {
        if (found->sceneObject().name() != button || !found->isActiveAndEnabled() || !found->isInteractable())
            continue;
        clickAt(events, middleOf(found->sceneObject()));
        return true;
    }
    return false;
}

// A person looks at a new screen for a moment before pressing.
void Pilot::useMenus(engine::World& world, engine::InputEvents& events) {
    const int pause = std::uniform_int_distribution<int>(36, 72)(random_);
    const std::span<const Answer> hangar = daily_ ? std::span<const Answer>(dailyAnswers) : runAnswers;
    for (const std::span<const Answer> list : {std::span<const Answer>(answers), hangar}) {
        for (const Answer& answer : list) {
            if (!isIn(panelNamed(world, answer.panel))) continue;
            if (answer.panel != screen_) {
                screen_ = answer.panel;
                busyUntil_ = frame_ + pause;
                return;
            }
            if (pressButton(world, events, answer.panel, answer.button)) {
                busyUntil_ = frame_ + pause;
                screen_.clear();
            } else {
                busyUntil_ = frame_ + 10;  // its button is not there yet
            }
            return;
        }
    }
    screen_.clear();
    auto* panels = world.findObjectOfType<zorbly::PanelHelper>();
    if (!panels) return;
    std::string showing;
    for (const engine::Ref<zorbly::PanelMover>& panel : panels->myPanels)
        if (isIn(panel.get()) && std::ranges::find(passive, panel->sceneObject().name()) == std::end(passive))
            showing += (showing.empty() ? "" : ", ") + panel->sceneObject().name();
    if (showing.empty()) return;
    // A screen with no answer: wait a while for it to pass, then take its way back.
    const std::int64_t since = unknownScreens_.try_emplace(showing, frame_).first->second;
    if (frame_ - since < 180) return;
    if (engine::SceneObject* back = visibleBackButton(world)) {
        clickAt(events, middleOf(*back));
        busyUntil_ = frame_ + pause;
        unknownScreens_.erase(showing);
    }
}

}  // namespace playtest

#pragma once
#include <string>

#include "engine/platform/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"
#include "support/WorldFixture.hpp"

namespace uitest {

/// A world with a screen of a chosen size, no window, and helpers that build interfaces.
class UIFixture : public testing_support::WorldFixture {
protected:
    UIFixture() { setScreen(750, 1334); }

    void setScreen(int width, int height) {
        engine::Screen::current().width = width;
        engine::Screen::current().height = height;
    }

    /// A screen canvas with the default scaler (750 by 1334, keeping the height).
    engine::ui::Canvas& screenCanvas(std::string name = "Canvas") {
        engine::SceneObject& object = world().createObject(std::move(name));
        object.addComponent<engine::ui::RectTransform>();
        object.addComponent<engine::ui::CanvasScaler>();
        return object.addComponent<engine::ui::Canvas>();
    }

    /// A rectangle under `parent` with anchors, pivot, position and size.
    engine::ui::RectTransform& rect(engine::Component& parent, std::string name, engine::Vector2 anchorMin,
                                    engine::Vector2 anchorMax, engine::Vector2 position = {},
                                    engine::Vector2 size = {100, 100}, engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::SceneObject& object = world().createObject(std::move(name), &parent.transform());
        auto& r = object.addComponent<engine::ui::RectTransform>();
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.sizeDelta = size;
        r.setAnchoredPosition(position);
        return r;
    }

    engine::ui::UISystem& ui() { return engine::ui::UISystem::of(world()); }
};

}  // namespace uitest

#pragma once
#include <optional>
#include <string>

#include "engine/scene/Component.hpp"

namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

namespace zorbly {

class PanelMover;

/// Fades one image in and out with its panel.
class PanelImageFader : public engine::Component {
public:
    engine::Ref<engine::ui::Image> theImage;
    float maxAlpha = 1;

    static void describe(engine::Type<PanelImageFader>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
};

/// Fades one raw image in and out with its panel.
class PanelRawImageFader : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> theImage;
    float maxAlpha = 1;

    static void describe(engine::Type<PanelRawImageFader>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
};

/// Passes each panel message on as a message of its own to another object.
class PanelMessageDelegate : public engine::Component {
public:
    engine::Ref<engine::SceneObject> willMoveInTarget;
    std::string willMoveInMessage;
    engine::Ref<engine::SceneObject> didMoveInTarget;
    std::string didMoveInMessage;
    engine::Ref<engine::SceneObject> willMoveOutTarget;
    std::string willMoveOutMessage;
    engine::Ref<engine::SceneObject> didMoveOutTarget;
    std::string didMoveOutMessage;

    static void describe(engine::Type<PanelMessageDelegate>& type);
    void panelWillMoveIn() { forward(willMoveInTarget, willMoveInMessage); }
    void panelDidMoveIn() { forward(didMoveInTarget, didMoveInMessage); }
    void panelWillMoveOut() { forward(willMoveOutTarget, willMoveOutMessage); }
    void panelDidMoveOut() { forward(didMoveOutTarget, didMoveOutMessage); }

private:
    static void forward(const engine::Ref<engine::SceneObject>& target, const std::string& message);
};

/// Turns the panel messages into notifications, with its own object posted.
class PanelNotificationDelegate : public engine::Component {
public:
    std::string willMoveInNotification;
    std::string didMoveInNotification;
    std::string willMoveOutNotification;
    std::string didMoveOutNotification;

    static void describe(engine::Type<PanelNotificationDelegate>& type);
    void panelWillMoveIn() { post(willMoveInNotification); }
    void panelDidMoveIn() { post(didMoveInNotification); }
    void panelWillMoveOut() { post(willMoveOutNotification); }
    void panelDidMoveOut() { post(didMoveOutNotification); }

private:
    void post(const std::string& name);
};

/// Brings a second panel in shortly after its own, and takes it out with it.
class PanelMoverFollower : public engine::Component {
public:
    engine::Ref<PanelMover> panelToLead;
    float leadDelay = 0.1f;  // seconds

    static void describe(engine::Type<PanelMoverFollower>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
};

/// Narrows a panel on wide screens to an aspect, placed left, centre or right.
class PanelAspectLimiter : public engine::Component {
public:
    float maxAspect = 0.75f;
    float horizontalPosition = 0.5f;  // 0 left, 0.5 centre, 1 right
    engine::Ref<PanelMover> panel;
    std::optional<bool> hasParentPanel;

    static void describe(engine::Type<PanelAspectLimiter>& type);
    void panelWillMoveIn();
    void onEnable() override;

private:
    struct Fit {
        float excess = 0;
        float x = 0;
    };
    Fit fit() const;
    void applyToRect(const Fit& fit, bool placeToo);
};

/// Logs every entry and exit of its panel, for finding what moved it.
class WhatMovedMeInOrOut : public engine::Component {
public:
    static void describe(engine::Type<WhatMovedMeInOrOut>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
};

/// Logs its panel's entries and exits in colour.
class PanelDebugger : public engine::Component {
public:
    static void describe(engine::Type<PanelDebugger>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
};

}  // namespace zorbly

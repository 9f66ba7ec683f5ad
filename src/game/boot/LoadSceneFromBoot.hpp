#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class LogoMover;
class BuildTimeFlagLoader;

/// The boot scene's one job: show the title logo, turn the build-time flags into environment
/// values, set the log level, then load the main scene in its place.
class LoadSceneFromBoot : public engine::Component {
public:
    engine::Ref<LogoMover> logoMover;
    engine::Ref<BuildTimeFlagLoader> flagLoader;
    std::string mainScene = "scenes/main";

    static void describe(engine::Type<LoadSceneFromBoot>& type);

    void start() override;

private:
    engine::Routine LoadScene(float logoSeconds, float backdropSeconds);
    void startLeaderboards();
    /// The program's own flags override the build's of the same name.
    void applyCommandLineFlags();
};

/// Sends "turnOn" to its objects, in order, when it is sent "bootstrap".
class TurnOnFunctionalityAfterBoot : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToSendMessageTo;

    static void describe(engine::Type<TurnOnFunctionalityAfterBoot>& type);

    void bootstrap();
};

}  // namespace zorbly

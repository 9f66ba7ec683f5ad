#pragma once
#include "foundation/singletons/SingletonScript.hpp"

namespace zorbly {

class GameAutoplayer;

/// The exhibition cabinet's attract play: after a spell without input the game's own autoplayer
/// takes over, and any input hands control back at once. Outside exhibition mode the object
/// switches itself off two seconds after the boot.
class AttractMode : public Tarnwick::SingletonScript<AttractMode> {
public:
    float fitoutScreenWaitTime = 5;  // seconds after the hangar shows or the game loads
    float noInputWaitTime = 10;      // seconds after the last input
    engine::Ref<GameAutoplayer> autoPlayer;

    static void describe(engine::Type<AttractMode>& type);

    void bootstrap();
    void update() override;

    /// Postpones attract play by `noInputWaitTime`; the input classes call it on every input.
    static void Stop();
    static void Stop(float time);

    static bool started();
    static void setStarted(bool value);
    static bool bootstrapped();

private:
    void checkMode();
    void startAttractPlay();
};

}  // namespace zorbly

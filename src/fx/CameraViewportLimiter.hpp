#pragma once
#include <cstdint>

#include "engine/scene/Component.hpp"
#include "engine/values/Rect.hpp"

namespace zorbly {

/// Keeps the play camera's viewport fitted to the window: the whole window in portrait and in the
/// full-widescreen view, a centred portrait strip in the cockpit view. Whenever the fit may have
/// moved (boot, a resize, the view or pro mode changing) it tells the camera's followers, a frame
/// later, with "CameraPositionWasChanged".
class CameraViewportLimiter : public engine::Component {
public:
    float cockpitAspect = 0.6f;  // width over height of the strip

    static void describe(engine::Type<CameraViewportLimiter>& type);
    void start() override;
    void update() override;

    engine::Rect viewportFor(int width, int height, bool fullWidescreen) const;

private:
    void fit();
    void announceNextFrame();

    int width_ = 0, height_ = 0;
    std::int64_t announceAfter_ = -1;  // the frame asked in; posted in a later one
};

}  // namespace zorbly

#pragma once

namespace engine {
class SceneObject;
}

namespace zorbly {

/// Gives an explosion lent by the object factory back to it `delay` seconds later, timed on the
/// explosion's own pooled component, so the return is dropped if the explosion is parked first.
void returnExplosionAfter(engine::SceneObject& explosion, float delay = 2);

}  // namespace zorbly

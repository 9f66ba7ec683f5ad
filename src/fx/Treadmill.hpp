#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace zorbly {

class Movement;

/// Steps the mover on its object every frame: the terrain's treadmill and other scenery that
/// nothing else drives.
class Treadmill : public engine::Component {
public:
    static void describe(engine::Type<Treadmill>& type);
    void start() override;
    void update() override;

private:
    engine::Ref<Movement> mover_;
};

}  // namespace zorbly

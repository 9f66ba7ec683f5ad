#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/KeptText.hpp"

namespace zorbly {

/// Marks a pilot's head model, on the plane's head mount and in the carousel.
class CharacterHead : public engine::Component {
public:
    // Kept once, as the heads that copies of it make for the death photograph share it.
    engine::KeptText characterID;

    static void describe(engine::Type<CharacterHead>& type);
};

}  // namespace zorbly

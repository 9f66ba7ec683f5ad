#pragma once
#include <string>

#include "engine/scene/Component.hpp"

namespace zorbly {

/// Marks a pilot's head model, on the plane's head mount and in the carousel.
class CharacterHead : public engine::Component {
public:
    std::string characterID;

    static void describe(engine::Type<CharacterHead>& type);
};

}  // namespace zorbly

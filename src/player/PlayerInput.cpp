#include "player/PlayerInput.hpp"

#include "engine/scene/PerWorld.hpp"

namespace zorbly {

namespace {
const engine::PerWorld<PlayerInput::Reader> reader;
}

void PlayerInput::install(Reader read) { *reader = std::move(read); }

PlayerInput PlayerInput::current() {
    PlayerInput::Reader& read = *reader;
    return read ? read() : PlayerInput{};
}

}  // namespace zorbly

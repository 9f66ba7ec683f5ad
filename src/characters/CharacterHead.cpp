/*
 * Registers the head marker with the engine and exposes its characterID as a field.
 */
#include "characters/CharacterHead.hpp"

#include "engine/scene/Type.hpp"

ENGINE_REGISTER(zorbly::CharacterHead);

namespace zorbly {

void CharacterHead::describe(engine::Type<CharacterHead>& type) {
    type.field<&CharacterHead::characterID>("characterID");
}

}  // namespace zorbly

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// The pilot carousel as the boot sees it: which pilot ids have a slot, and the one announcement,
/// a frame after the set-up is complete, that the pilot heads are built and the game may start.
class CharacterSelectionController : public engine::Component {
public:
    std::vector<std::string> slotIDs{"goodguy_random"};  // compared ignoring case

    static void describe(engine::Type<CharacterSelectionController>& type);

    bool idIsValid(std::string_view id) const;
    void bootstrapDidComplete();

private:
    bool announced_ = false;
};

}  // namespace zorbly

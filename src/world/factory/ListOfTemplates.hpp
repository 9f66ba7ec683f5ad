#pragma once
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// The authored list of object templates that the object factory knows by name.
class ListOfTemplates : public engine::Component {
public:
    /// In order; entries may be empty.
    std::vector<engine::Ref<engine::SceneObject>> templates;

    static void describe(engine::Type<ListOfTemplates>& type);
};

}  // namespace zorbly

#pragma once
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// A placeholder that stands in a scene for a copy of the named factory template.
class ObjectTemplate : public engine::Component {
public:
    std::string templateKey;

    static void describe(engine::Type<ObjectTemplate>& type);
};

}  // namespace zorbly

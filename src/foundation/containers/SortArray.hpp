#pragma once
#include <span>
#include <string>

#include "engine/values/Vector3.hpp"

namespace engine {
class Object;
}

namespace Tarnwick {

/// In-place sorts of arrays by name, by text or by one vector coordinate, in either direction.
class SortArray {
public:
    static void SortEngineObjectsByName(std::span<engine::Object*> array, bool ascending);
    static void SortStrings(std::span<std::string> array, bool ascending);
    /// NaN orders before every number.
    static void SortVector3OnX(std::span<engine::Vector3> array, bool ascending);
    static void SortVector3OnY(std::span<engine::Vector3> array, bool ascending);
    static void SortVector3OnZ(std::span<engine::Vector3> array, bool ascending);
};

}  // namespace Tarnwick

#include "engine/physics/Physics.hpp"

#include "engine/physics/Collider.hpp"

namespace engine {

struct Physics::State {
    std::array<std::string, layerCount> names;
    std::vector<RaycastHit> hits;
};

Physics::Physics(World&) : state_(std::make_unique<State>()) {}
Physics::~Physics() = default;

int Physics::layerIndex(std::string_view) const { return -1; }
const std::string& Physics::layerName(int layer) const { return state_->names.at(layer); }
void Physics::setLayerName(int layer, std::string name) { state_->names.at(layer) = std::move(name); }
bool Physics::layersMeet(int, int) const { return true; }
void Physics::setLayersMeet(int, int, bool) {}
LayerMask Physics::maskOf(std::initializer_list<std::string_view>) const { return {}; }

std::optional<RaycastHit> Physics::raycast(const Ray&, float, LayerMask) const { return std::nullopt; }
const std::vector<RaycastHit>& Physics::raycastAll(const Ray&, float, LayerMask) const {
    return state_->hits;
}
std::optional<RaycastHit> Physics::raycast(const Collider&, const Ray&, float) { return std::nullopt; }
void Physics::overlapSphere(Vector3, float, LayerMask, std::vector<Collider*>&) const {}

void Physics::add(Collider&) {}
void Physics::remove(Collider&) {}
void Physics::afterFixedStep() {}

}  // namespace engine

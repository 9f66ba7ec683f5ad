#include "engine/assets/Content.hpp"

#include "engine/scene/SceneObject.hpp"

namespace engine {

struct Content::State {};

namespace {
[[noreturn]] void notLoaded(std::string_view path) {
    throw ContentError({}, "not loaded: " + std::string(path));
}
}  // namespace

Content::Content(World& world, std::string folder)
    : world_(world), folder_(std::move(folder)), state_(std::make_unique<State>()) {}

Content::~Content() = default;

bool Content::exists(std::string_view) const { return false; }

std::vector<std::string> Content::list(std::string_view) const { return {}; }

SceneObject& Content::templateAt(std::string_view path) { notLoaded(path); }

Asset& Content::assetAt(std::string_view path, const TypeInfo&) { notLoaded(path); }

const TextAsset& Content::text(std::string_view path) { notLoaded(path); }

Object* Content::resolve(std::string_view) { return nullptr; }

void Content::instantiateScene(std::string_view path) { notLoaded(path); }

Node Content::readNode(std::string_view path) const { notLoaded(path); }

std::vector<std::string> Content::checkAll() { return {}; }

void Content::addLoader(std::shared_ptr<AssetLoader>) {}

void Content::add(std::string, std::unique_ptr<Asset>) {}

}  // namespace engine

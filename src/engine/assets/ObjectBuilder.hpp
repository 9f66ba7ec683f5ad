#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/TemplateExpander.hpp"
#include "engine/scene/FieldCodecs.hpp"

namespace engine {
class Asset;
class Transform;
class TypeInfo;
}  // namespace engine

namespace engine::detail {

/// Builds template objects and data assets from what the files say, then resolves the references
/// they hold once everything they may name exists. Errors are collected, not thrown.
class ObjectBuilder final : public LoadContext {
public:
    /// Finds what "@path" names: a template root or an asset. When there is none it reports why,
    /// at `at`, and gives null.
    using ContentFinder = std::function<Object*(std::string_view path, const Node& at)>;
    /// Finds what "/Root/Child" names outside this build; null when there is none.
    using SceneFinder = std::function<SceneObject*(std::string_view path)>;

    ObjectBuilder(World& world, ContentFinder findContent, SceneFinder findInScene,
                  std::vector<ContentError>& errors)
        : world_(world),
          findContent_(std::move(findContent)),
          findInScene_(std::move(findInScene)),
          errors_(errors) {}

    /// A template object tree (never in the scene, never awake) under `parent`, or at the root.
    SceneObject& build(const ObjectSpec& spec, Transform* parent = nullptr);
    /// Sets the fields of a data asset from its file.
    void readAsset(const TypeInfo& type, Asset& asset, const Node& node);
    /// Resolves every reference read so far. The roots built here are searched first for "/" paths.
    void resolveReferences();
    const std::vector<SceneObject*>& roots() const { return roots_; }

    void error(const Node& node, std::string message) override;
    void resolveReference(const Node& node, std::string_view wanted,
                          std::function<bool(Object*)> assign) override;
    World& world() override { return world_; }

private:
    struct Pending {
        Node node;
        std::string_view wanted;  // a class's name from typeid, which lives as long as the program
        std::function<bool(Object*)> assign;
        SceneObject* holder;
    };
    SceneObject& buildObject(const ObjectSpec& spec, Transform* parent);
    void applySettings(SceneObject& object, const Node& settings);
    void applySetting(SceneObject& object, std::string_view key, const Node& value);
    template <class M>
    M read(const Node& node, M fallback) {
        FieldCodec<M>::read(fallback, node, *this);
        return fallback;
    }
    void readLayer(SceneObject& object, const Node& node);
    void addComponent(SceneObject& object, const ComponentSpec& spec);
    void resolve(const Pending& pending);
    Object* findObject(const Pending& pending, std::string_view path);
    Object* findRelative(const Pending& pending, std::string_view path);
    SceneObject* findInBuild(std::string_view path) const;
    SceneObject* fileRoot(const Pending& pending) const;
    Object* findComponent(Object* named, std::string_view typeName, const Node& node);

    World& world_;
    ContentFinder findContent_;
    SceneFinder findInScene_;
    std::vector<ContentError>& errors_;
    std::vector<Pending> pending_;
    std::vector<SceneObject*> roots_;
    std::unordered_map<const SceneObject*, std::span<const char* const>> fileRoots_;
    NodeArena memory_;               // the texts of pending references and the lists of file roots
    SceneObject* holder_ = nullptr;  // whose fields are being read
};

/// The scene object at a path of names below one of `roots` ("Menus/Pause"), or null.
SceneObject* findByPath(std::span<SceneObject* const> roots, std::string_view path);

}  // namespace engine::detail

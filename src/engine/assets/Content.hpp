#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/Node.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

class World;
class SceneObject;
class FileSystem;

/// Loads a kind of asset from the files of one extension ("png", "model.jsonc", "sound.jsonc").
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    /// The endings this loader reads, longest match wins: ".png", ".svg", ".model.jsonc".
    virtual std::vector<std::string> extensions() const = 0;
    virtual std::unique_ptr<Asset> load(World& world, const std::string& path, const std::string& bytes) = 0;
};

/// The content of one world: templates, scenes and assets, each named by its resource path, the file
/// path below the content folder without its ending ("ui/kit/button" for content/ui/kit/button.jsonc).
/// Paths are case-sensitive keys, never file paths. Everything loads on first use and stays; only
/// the parsed text of the files is let go once a scene is built.
///
/// A template is a scene object tree that is not in the scene and never wakes: it can be copied
/// with World::instantiate, and its components read and called. Its file may extend another
/// template and give it parameters; see docs/content.md.
class Content {
public:
    Content(World& world, std::string folder);
    ~Content();

    const std::string& folder() const { return folder_; }
    bool exists(std::string_view path) const;
    /// Resource paths below a folder ("enemies"), sorted, without endings.
    std::vector<std::string> list(std::string_view folder) const;

    /// The template at a path. Throws ContentError (with its file and place) when it is missing or bad.
    SceneObject& templateAt(std::string_view path);
    /// The asset at a path, of class T. Throws ContentError when missing, bad or of another class.
    template <class T>
    T& asset(std::string_view path) {
        return dynamic_cast<T&>(assetAt(path, Type<T>::info()));
    }
    Asset& assetAt(std::string_view path, const TypeInfo& wanted);
    /// A text asset, line endings kept; a folder is its files joined in name order.
    const TextAsset& text(std::string_view path);
    /// Whatever a path names: a template root, or an asset. Null when there is none.
    Object* resolve(std::string_view path);

    /// Builds the objects of a scene file into the world's scene.
    void instantiateScene(std::string_view path);

    /// Reads a .jsonc file as plain data, with its places for messages. The reader checks what it
    /// reads; checkAll leaves files read so alone, as they are no templates.
    Document readNode(std::string_view path) const;

    /// Loads every template, scene and asset, and returns every error found, each with its file and
    /// place; empty when all content is sound. For CI and the content check.
    std::vector<std::string> checkAll();

    void addLoader(std::shared_ptr<AssetLoader> loader);
    /// Puts an asset made in code under a path (tests; generated content).
    void add(std::string path, std::unique_ptr<Asset> asset);

private:
    World& world_;
    std::string folder_;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine

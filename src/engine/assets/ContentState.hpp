#pragma once
// What a Content keeps: shared by its source files only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/assets/ContentIndex.hpp"
#include "engine/assets/ObjectBuilder.hpp"

namespace engine {

struct Content::State {
    State(Content& content, World& world) : content(content), world(world) {}

    Content& content;
    World& world;
    detail::ContentIndex scanned;
    bool indexed = false;
    std::vector<std::shared_ptr<AssetLoader>> loaders;

    struct Parsed {
        Document node;
        std::vector<ContentError> failure;
    };
    std::map<std::string, Parsed, std::less<>> files;

    struct Built {
        SceneObject* root = nullptr;  // set as soon as it exists, so that templates may name each other
        std::vector<ContentError> failure;
    };
    std::map<std::string, Built, std::less<>> templates;

    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::vector<ContentError>, std::less<>> assetFailures;

    /// The scenes that checkAll built as templates: "/" paths of templates checked alone look here.
    std::vector<SceneObject*> checkedScenes;
    /// Files that code has read as plain data with readNode: not templates, and checked by their readers.
    std::set<std::string, std::less<>> readByCode;

    const detail::ContentIndex& index();
    std::string fileName(const std::string& relative) const;
    /// The kept name of a file (see sourceFile), put together without a text of its own.
    const char* sourceFileName(std::string_view relative) const;
    /// The parsed .jsonc file of a path, or null when there is none. Throws its parse error.
    const Node* parsed(std::string_view path);
    Parsed parse(const detail::ContentIndex::Entry& entry) const;
    detail::ObjectBuilder builder(std::vector<ContentError>& errors);
    Object* findContent(std::string_view path, const Node& at, std::vector<ContentError>& errors);
    SceneObject* findInScene(std::string_view path) const;

    SceneObject& buildTemplate(std::string_view path, Built& entry);
    /// The objects of a scene file, built as templates under `parent` (or as roots).
    std::vector<SceneObject*> buildScene(std::string_view path, Transform* parent);
    bool isScene(std::string_view path);
    void checkScene(std::string_view path);
    /// Loads whatever a path of the index is, as its first use would.
    void load(std::string_view path);
    std::vector<std::string> check();

    /// The asset at a path, loaded on first use; null when the path names none. Throws when bad.
    Asset* loadAsset(std::string_view path);
    Asset* loadNewAsset(std::string_view path);
    std::unique_ptr<Asset> makeAsset(std::string_view path, const detail::ContentIndex::Entry& entry);
    Asset& readRecord(std::string_view path, const Node& node);
    std::unique_ptr<Asset> joinTexts(std::string_view folder);
};

}  // namespace engine

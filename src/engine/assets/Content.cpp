#include "engine/assets/Content.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/assets/ContentState.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {

[[noreturn]] void fail(std::string message) { throw ContentError({}, message); }

}  // namespace

// ---- The index and the files -------------------------------------------------------------------

const detail::ContentIndex& Content::State::index() {
    if (!indexed) scanned.scan(*world.platform().files, content.folder(), loaders);
    indexed = true;
    return scanned;
}

std::string Content::State::fileName(const std::string& relative) const {
    if (content.folder().empty()) return relative;
    std::string name;  // put together in one text of its size
    name.reserve(content.folder().size() + 1 + relative.size());
    name.append(content.folder()).append("/").append(relative);
    return name;
}

const char* Content::State::sourceFileName(std::string_view relative) const {
    if (content.folder().empty()) return sourceFile(relative);
    thread_local std::string name;
    name.assign(content.folder()).append("/").append(relative);
    return sourceFile(name);
}

const Node* Content::State::parsed(std::string_view path) {
    const detail::ContentIndex::Entry* entry = index().find(path);
    if (!entry || !entry->file.ends_with(".jsonc")) return nullptr;
    auto found = files.find(path);
    if (found == files.end()) found = files.emplace(std::string(path), parse(*entry)).first;
    if (!found->second.failure.empty()) throw ContentErrors(found->second.failure);
    return &found->second.node;
}

Content::State::Parsed Content::State::parse(const detail::ContentIndex::Entry& entry) const {
    const char* name = sourceFileName(entry.file);
    Parsed result;
    try {
        const std::optional<std::string> bytes = world.platform().files->read(name);
        if (!bytes) throw ContentError({name}, "cannot be read");
        result.node = parseContent(*bytes, name);
    } catch (const ContentError& error) {
        result.failure.push_back(error);
    }
    return result;
}

// ---- Building ----------------------------------------------------------------------------------

detail::ObjectBuilder Content::State::builder(std::vector<ContentError>& errors) {
    return detail::ObjectBuilder(
        world,
        [this, &errors](std::string_view path, const Node& at) { return findContent(path, at, errors); },
        [this](std::string_view path) { return findInScene(path); }, errors);
}

Object* Content::State::findContent(std::string_view path, const Node& at,
                                    std::vector<ContentError>& errors) {
    try {
        if (Object* found = content.resolve(path)) return found;
        errors.emplace_back(at.place(), fmt::format("no template or asset \"{}\"", path));
    } catch (const ContentErrors& failure) {
        errors.insert(errors.end(), failure.errors().begin(), failure.errors().end());
        errors.emplace_back(at.place(), fmt::format("\"{}\" cannot be used: it has errors", path));
    } catch (const ContentError& failure) {
        errors.push_back(failure);
    }
    return nullptr;
}

SceneObject* Content::State::findInScene(std::string_view path) const {
    if (SceneObject* found = detail::findByPath(world.roots(), path)) return found;
    return detail::findByPath(checkedScenes, path);
}

SceneObject& Content::State::buildTemplate(std::string_view path, Built& entry) {
    std::vector<ContentError> errors;
    detail::TemplateExpander expander([this](std::string_view file) { return parsed(file); }, errors);
    const detail::ObjectSpec spec = expander.expandTemplate(path, nullptr, Node::text(path));
    if (!errors.empty()) throw ContentErrors(std::move(errors));
    detail::ObjectBuilder objects = builder(errors);
    entry.root = &objects.build(spec);
    objects.resolveReferences();
    if (errors.empty()) return *entry.root;
    world.destroyImmediate(*entry.root);
    entry.root = nullptr;
    throw ContentErrors(std::move(errors));
}

// Each entry is expanded just before it is built, so that the expanded objects of a whole scene
// (several MiB for the main one) never stand beside it at once. A fault of the files stops the
// building, and the build is thrown away with the file's faults alone, as if nothing was built.
std::vector<SceneObject*> Content::State::buildScene(std::string_view path, Transform* parent) {
    const Node* file = parsed(path);
    if (!file || !file->isObject() || !file->find("scene")) fail(fmt::format("no scene \"{}\"", path));
    std::vector<ContentError> fileErrors, errors;
    for (const auto& [key, value] : file->members()) {
        if (key != "scene")
            fileErrors.emplace_back(value.place(), fmt::format("a scene has no \"{}\"", key));
        else if (!value.isArray())
            fileErrors.emplace_back(value.place(), "\"scene\" is a list of templates and objects");
    }
    detail::TemplateExpander expander([this](std::string_view read) { return parsed(read); }, fileErrors);
    detail::ObjectBuilder objects = builder(errors);
    std::set<std::string_view> listed;  // texts of the file, which outlives the building
    for (const Node& entry : file->find("scene")->items()) {
        const detail::ObjectSpec spec = [&] {
            if (!entry.isText()) {
                detail::ObjectSpec object = expander.expandObject(entry);
                object.rootOf.push_back(file->place().file);
                return object;
            }
            // A template listed twice makes two objects of one path, and only one of them answers by it.
            if (!listed.insert(entry.asText()).second)
                fileErrors.emplace_back(entry.place(), fmt::format("\"{}\" is listed twice", entry.asText()));
            return expander.expandTemplate(entry.asText(), nullptr, entry);
        }();
        if (fileErrors.empty()) objects.build(spec, parent);
    }
    if (fileErrors.empty()) objects.resolveReferences();
    if (fileErrors.empty() && errors.empty()) return objects.roots();
    for (SceneObject* root : objects.roots()) world.destroyImmediate(*root);
    throw ContentErrors(fileErrors.empty() ? std::move(errors) : std::move(fileErrors));
}

// ---- Checking everything -----------------------------------------------------------------------

bool Content::State::isScene(std::string_view path) {
    const detail::ContentIndex::Entry* entry = index().find(path);
    if (!entry || entry->kind != detail::ContentIndex::Kind::data) return false;
    const Node* file = parsed(path);
    return file->isObject() && file->find("scene");
}

void Content::State::load(std::string_view path) {
    const detail::ContentIndex::Entry* entry = index().find(path);
    // An asset file, or a data file that names its type, is an asset.
    const auto namesItsType = [&] {
        const Node* file = parsed(path);
        return file->isObject() && file->find("type");
    };
    if (entry->kind != detail::ContentIndex::Kind::data || namesItsType())
        loadAsset(path);
    else if (!isScene(path) && !readByCode.contains(path))
        content.templateAt(path);
}

namespace {

/// Runs a load and adds the errors it throws, one line each.
template <class Load>
void collectErrors(std::vector<std::string>& lines, Load&& load) {
    try {
        load();
    } catch (const ContentErrors& failure) {
        for (const ContentError& error : failure.errors()) lines.emplace_back(error.what());
    } catch (const ContentError& failure) {
        lines.emplace_back(failure.what());
    }
}

// A base template's faults are found again through each template that extends it.
std::vector<std::string> withoutRepeats(std::vector<std::string> lines) {
    std::vector<std::string> unique;
    for (std::string& line : lines)
        if (std::ranges::find(unique, line) == unique.end()) unique.push_back(std::move(line));
    return unique;
}

}  // namespace

std::vector<std::string> Content::State::check() {
    std::vector<std::string> lines = index().clashes();
    // The engine's own data files are read by their readers, which check them, and left alone here.
    collectErrors(lines, [&] { world.physics().layerIndex(""); });
    const std::vector<std::string> paths = index().below("");
    // Scenes first: templates checked alone find their "/" paths among the scenes' objects.
    const std::size_t beforeScenes = lines.size();
    for (const std::string& path : paths) collectErrors(lines, [&] { checkScene(path); });
    const bool aSceneFailed = lines.size() > beforeScenes;
    std::vector<std::string> templateLines;
    for (const std::string& path : paths) collectErrors(templateLines, [&] { load(path); });
    // A scene that did not build leaves its objects out, and every "/" path into it unfound: those
    // are the scene's faults again, already listed.
    if (aSceneFailed)
        std::erase_if(templateLines, [](const std::string& line) {
            return line.find(": no object \"/") != std::string::npos && line.ends_with("\" in the scene");
        });
    lines.insert(lines.end(), templateLines.begin(), templateLines.end());
    return withoutRepeats(std::move(lines));
}

void Content::State::checkScene(std::string_view path) {
    if (!isScene(path)) return;
    const std::vector<SceneObject*> roots = buildScene(path, nullptr);
    checkedScenes.insert(checkedScenes.end(), roots.begin(), roots.end());
}

// ---- The public face -----------------------------------------------------------------------------

Content::Content(World& world, std::string folder)
    : world_(world), folder_(std::move(folder)), state_(std::make_unique<State>(*this, world)) {}

Content::~Content() = default;

bool Content::exists(std::string_view path) const {
    return state_->assets.contains(path) || state_->index().find(path) || state_->index().isFolder(path);
}

std::vector<std::string> Content::list(std::string_view folder) const {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    return state_->index().below(folder);
}

SceneObject& Content::templateAt(std::string_view path) {
    auto found = state_->templates.find(path);
    if (found == state_->templates.end())
        found = state_->templates.emplace(std::string(path), State::Built()).first;
    State::Built& entry = found->second;
    if (entry.root) return *entry.root;
    if (!entry.failure.empty()) throw ContentErrors(entry.failure);
    try {
        return state_->buildTemplate(path, entry);
    } catch (const ContentErrors& failure) {
        entry.failure = failure.errors();
        throw;
    }
}

Document Content::readNode(std::string_view path) const {
    const Node* node = state_->parsed(path);
    if (!node) fail(fmt::format("no content file \"{}\"", path));
    state_->readByCode.emplace(path);
    return Document::copyOf(*node);
}

void Content::instantiateScene(std::string_view path) {
    World::Scope scope(world_);
    SceneObject& holder = world_.createTemplate(std::string(path));
    try {
        state_->buildScene(path, &holder.transform());
    } catch (const ContentError&) {
        world_.destroyImmediate(holder);
        throw;
    }
    world_.instantiateChildren(holder);
    world_.destroyImmediate(holder);
    // The parsed files that the scene read take several MiB for the main scene, and little is
    // built from them later: what is, reads its files again.
    state_->files.clear();
}

std::vector<std::string> Content::checkAll() {
    World::Scope scope(world_);
    return state_->check();
}

}  // namespace engine

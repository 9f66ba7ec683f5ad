#include "engine/render/RenderLoaders.hpp"
#include "engine/assets/Choice.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Content.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/ModelBaker.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
/// The kept name of a file (see sourceFile), put together in a text the thread keeps.
const char* fileName(const Content& content, const std::string& path, std::string_view ending) {
    thread_local std::string name;
    name.assign(content.folder()).append("/").append(path).append(ending);
    return sourceFile(name);
}

float number(const Node& node) {
    if (!node.isNumber()) throw ContentError(node.place(), "expected a number");
    return static_cast<float>(node.asNumber());
}

Vector3 vector3(const Node& node) {
    if (!node.isArray() || node.size() != 3) throw ContentError(node.place(), "expected [x, y, z]");
    return Vector3(number(node[0]), number(node[1]), number(node[2]));
}

Color colour(const Node& node) {
    if (node.isText())
        if (const auto parsed = Color::fromHex(node.asText())) return *parsed;
    if (node.isArray() && (node.size() == 3 || node.size() == 4))
        return Color(number(node[0]), number(node[1]), number(node[2]),
                     node.size() == 4 ? number(node[3]) : 1.0f);
    throw ContentError(node.place(), "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

void readMirror(const Node& node, ModelPart& part) {
    std::vector<const Node*> axes;
    if (node.isArray()) {
        for (const Node& axis : node.items()) axes.push_back(&axis);
    } else {
        axes.push_back(&node);
    }
    for (const Node* axis : axes) {
        const char which = choice(*axis, {std::pair{"x", 'x'}, {"y", 'y'}, {"z", 'z'}});
        (which == 'x' ? part.mirrorX : which == 'y' ? part.mirrorY : part.mirrorZ) = true;
    }
}

ModelPart readPart(const Node& node) {
    if (!node.isObject()) throw ContentError(node.place(), "a part is an object with a \"shape\"");
    ModelPart part;
    for (const auto& [key, value] : node.members()) {
        if (key == "shape")
            part.shape = choice(value, {std::pair{"box", Primitive::box},
                                        {"wedge", Primitive::wedge},
                                        {"cylinder", Primitive::cylinder},
                                        {"cone", Primitive::cone},
                                        {"sphere", Primitive::sphere}});
        else if (key == "size")
            part.size = vector3(value);
        else if (key == "position")
            part.position = vector3(value);
        else if (key == "rotation")
            part.rotation = Quaternion::euler(vector3(value));
        else if (key == "colour")
            part.colour = colour(value);
        else if (key == "segments")
            part.segments = static_cast<int>(number(value));
        else if (key == "rings")
            part.rings = static_cast<int>(number(value));
        else if (key == "mirror")
            readMirror(value, part);
        else
            throw ContentError(value.place(), fmt::format("a part has no \"{}\"", key));
    }
    return part;
}

/// Texture coordinates laid flat over the mesh's box on two of its axes ("xy", "xz" or "zy"), 0 to 1
/// across each, for a picture on a backdrop.
std::vector<Vector2> planarUvs(const std::vector<Vector3>& vertices, std::pair<int, int> pick) {
    const auto along = [](const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    float low[2] = {0, 0}, high[2] = {0, 0};
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            const float value = along(vertices[i], k == 0 ? pick.first : pick.second);
            low[k] = i == 0 ? value : std::min(low[k], value);
            high[k] = i == 0 ? value : std::max(high[k], value);
        }
    const auto share = [&](float value, int k) {
        return high[k] > low[k] ? (value - low[k]) / (high[k] - low[k]) : 0;
    };
    std::vector<Vector2> uv;
    uv.reserve(vertices.size());
    for (const Vector3& v : vertices)
        uv.emplace_back(share(along(v, pick.first), 0), share(along(v, pick.second), 1));
    return uv;
}

/// Models: { "parts": [{ "shape": "box", "size": [1, 1, 1], "colour": "#RRGGBB", ... }], "uv": "xy" };
/// "uv" is optional.
class ModelLoader final : public AssetLoader {
public:
    std::vector<std::string> extensions() const override { return {".model.jsonc"}; }
    std::unique_ptr<Asset> load(World& world, const std::string& path, const std::string& bytes) override {
        const Document root = parseContent(bytes, fileName(world.content(), path, ".model.jsonc"));
        const Node* parts = root.find("parts");
        if (!parts || !parts->isArray()) throw ContentError(root.place(), "a model lists its \"parts\"");
        std::vector<ModelPart> read;
        for (const Node& part : parts->items()) read.push_back(readPart(part));
        std::optional<std::pair<int, int>> uvAxes;
        if (const Node* uv = root.find("uv"))
            uvAxes = choice(
                *uv, {std::pair{"xy", std::pair{0, 1}}, {"xz", std::pair{0, 2}}, {"zy", std::pair{2, 1}}});
        // Baked again from its parts when its lists are read after the GPU took them.
        // One baker a thread keeps the room of its lists from model to model.
        auto build = [read = std::move(read), uvAxes](Mesh& mesh) {
            thread_local ModelBaker baker;
            baker.clear();
            for (const ModelPart& part : read) baker.add(part);
            baker.bakeInto(mesh);
            if (uvAxes) mesh.setUv(planarUvs(mesh.vertices(), *uvAxes));
        };
        auto mesh = std::make_unique<Mesh>();
        build(*mesh);
        mesh->setRebuild(std::move(build));
        // Baked here for its bounds and size, and to report a fault in its parts at load; its
        // lists come back when they are read or uploaded, and most models are never drawn in a
        // session.
        mesh->letGo();
        return mesh;
    }
};

void readProperty(Material& material, const std::string& name, const Node& value) {
    if (value.isNumber()) return material.setFloat(name, number(value));
    if (value.isArray() && value.size() == 4 && value[0].isNumber())
        return material.setVector(
            name, Vector4{number(value[0]), number(value[1]), number(value[2]), number(value[3])});
    material.setColor(name, colour(value));
}

/// Materials: { "shader": "lit", "blend": "opaque", "texture": "@pictures/x", "queue": 2000,
/// "properties": { "_Color": "#FFFFFF", "_Saturation": 1, "_Light01": [0, 1, 0, 0] } }.
class MaterialLoader final : public AssetLoader {
public:
    std::vector<std::string> extensions() const override { return {".material.jsonc"}; }
    std::unique_ptr<Asset> load(World& world, const std::string& path, const std::string& bytes) override {
        const Document root = parseContent(bytes, fileName(world.content(), path, ".material.jsonc"));
        auto material = std::make_unique<Material>();
        bool repeat = false;
        for (const auto& [key, value] : root.members()) {
            if (key == "shader")
                material->shader =
                    choice(value, {std::pair{"lit", ShaderKind::lit}, {"unlit", ShaderKind::unlit}});
            else if (key == "blend")
                material->blend = choice(value, {std::pair{"opaque", BlendMode::opaque},
                                                 {"transparent", BlendMode::transparent},
                                                 {"additive", BlendMode::additive}});
            else if (key == "queue")
                material->renderQueue = static_cast<int>(number(value));
            else if (key == "texture")
                material->mainTexture = &picture(world, value);
            else if (key == "repeat")  // the picture tiles past its edges, for scrolling
                repeat = value.isBool() && value.asBool();
            else if (key == "properties")
                for (const auto& [name, property] : value.members())
                    readProperty(*material, std::string(name), property);
            else
                throw ContentError(value.place(), fmt::format("a material has no \"{}\"", key));
        }
        if (auto* texture = dynamic_cast<Texture*>(material->mainTexture.get()); texture && repeat)
            texture->repeat = true;
        return material;
    }

private:
    static Texture& picture(World& world, const Node& value) {
        if (!value.isText() || !value.asText().starts_with("@"))
            throw ContentError(value.place(), "expected a picture, \"@path\"");
        return world.content().asset<Texture>(value.asText().substr(1));
    }
};

/// Pictures: PNG and JPEG files.
class PictureLoader final : public AssetLoader {
public:
    std::vector<std::string> extensions() const override { return {".png", ".jpg", ".jpeg"}; }
    std::unique_ptr<Asset> load(World& world, const std::string& path, const std::string& bytes) override {
        std::optional<Image> image = decodeImage(bytes);
        if (!image)
            throw ContentError({fileName(world.content(), path, ""), 0, 0}, "not a PNG or JPEG picture");
        // Decoded here for its size and to report a broken file at load. The file is small beside
        // its pixels, which come back when they are read or uploaded: most pictures are never
        // shown in a session.
        auto texture = std::make_unique<Texture>(
            std::move(*image), [encoded = bytes] { return decodeImage(encoded).value_or(Image()); });
        texture->letGo();
        return texture;
    }
};
}  // namespace

void addRenderLoaders(Content& content) {
    content.addLoader(std::make_shared<ModelLoader>());
    content.addLoader(std::make_shared<MaterialLoader>());
    content.addLoader(std::make_shared<PictureLoader>());
}

}  // namespace engine

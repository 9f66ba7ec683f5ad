#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {

template <class T>
class Type;

class TextureSource;

enum class ShaderKind : std::uint8_t { lit, unlit };
enum class BlendMode : std::uint8_t { opaque, transparent, additive };

/// How a surface is drawn: a shader and its named floats, vectors and colours, and a texture.
/// The lit shader reads "_Light01" and "_Light02" (directions towards the key and fill lights),
/// "_Colour", "_ColourFill", "_Saturation", "_Brightness", the tint "_Color" and "_AlphaLevel";
/// both read "_MainTex_ST", the texture's tiling (x, y) and offset (z, w), (1, 1, 0, 0) unset.
/// Shared by every renderer that names it: a change shows on all of them.
class Material : public Asset {
public:
    Material();
    ShaderKind shader = ShaderKind::lit;
    BlendMode blend = BlendMode::opaque;
    Ref<TextureSource> mainTexture;
    /// Lower queues draw first; transparent ones draw after all opaque ones, far to near.
    int renderQueue = 2000;

    bool hasProperty(const std::string& name) const;
    float getFloat(const std::string& name) const;  // 0 when unset
    Vector4 getVector(const std::string& name) const;
    Color getColor(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    void setVector(const std::string& name, Vector4 value);
    void setColor(const std::string& name, Color value);

    /// The tint "_Color".
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }

    const std::unordered_map<std::string, float>& floats() const { return floats_; }
    const std::unordered_map<std::string, Vector4>& vectors() const { return vectors_; }
    /// Moves on with every change, so draws can batch by it.
    std::uint32_t version() const { return version_; }

    /// A private copy with the same values, for one renderer to change alone.
    std::unique_ptr<Material> copy() const;

    static void describe(Type<Material>& type);

private:
    // Colours are kept as vectors: a property is one value, read as whichever kind is asked.
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Vector4> vectors_;
    std::uint32_t version_ = 0;
};

}  // namespace engine

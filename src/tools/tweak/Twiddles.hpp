#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {
class Camera;
class Light;
class Material;
}  // namespace engine

namespace Tarnwick {

class VVBounds;
namespace Collections {
class VVDataSet;
}

/// A few settings of the component beside it, exposed to the twiddle link under `identifier`.
class NetworkTwiddle : public engine::Component {
public:
    std::string identifier;

    static void describe(engine::Type<NetworkTwiddle>& type);
    const std::string& Name() const { return identifier; }

    /// Applies a set of values; throws Collections::VVDataError for a missing key or another kind,
    /// leaving the component as it was.
    virtual void Decode(const Collections::VVDataSet& data) = 0;
    virtual std::shared_ptr<Collections::VVDataSet> Encode() = 0;
};

/// The camera: field of view, background colour, depth, clip planes, HDR, orthographic and its size.
class TwiddleCamera : public NetworkTwiddle {
public:
    static void describe(engine::Type<TwiddleCamera>& type);
    void Decode(const Collections::VVDataSet& data) override;
    std::shared_ptr<Collections::VVDataSet> Encode() override;

private:
    engine::Camera& camera();
    engine::Camera* cam = nullptr;
};

/// The light: colour, intensity, range, shadow bias and strength, spot angle.
class TwiddleLight : public NetworkTwiddle {
public:
    static void describe(engine::Type<TwiddleLight>& type);
    void Decode(const Collections::VVDataSet& data) override;
    std::shared_ptr<Collections::VVDataSet> Encode() override;

private:
    engine::Light& light() const;
};

/// One colour of the renderer's shared material, "color" on the link.
class TwiddleMaterial : public NetworkTwiddle {
public:
    std::string colorName = "_Color";

    static void describe(engine::Type<TwiddleMaterial>& type);
    void Decode(const Collections::VVDataSet& data) override;
    std::shared_ptr<Collections::VVDataSet> Encode() override;

private:
    engine::Material& material();
    engine::Material* mat = nullptr;
};

/// The volume's centre and half-size.
class TwiddleVVBounds : public NetworkTwiddle {
public:
    static void describe(engine::Type<TwiddleVVBounds>& type);
    void Decode(const Collections::VVDataSet& data) override;
    std::shared_ptr<Collections::VVDataSet> Encode() override;

private:
    VVBounds& bounds();
    VVBounds* b = nullptr;
};

/// Local position, scale and rotation (as Euler degrees).
class TwiddleTransform : public NetworkTwiddle {
public:
    static void describe(engine::Type<TwiddleTransform>& type);
    void Decode(const Collections::VVDataSet& data) override;
    std::shared_ptr<Collections::VVDataSet> Encode() override;
};

}  // namespace Tarnwick

#pragma once
#include <array>
#include <optional>
#include <span>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Matrix4x4.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

template <class T>
class Type;

class RenderTarget;
struct Bounds;

/// What a camera does to its viewport before drawing.
enum class ClearMode : std::uint8_t { colour, depthOnly, nothing };

inline std::span<const EnumName> enumNames(ClearMode) {
    static constexpr EnumName names[] = {{"colour", 0}, {"depthOnly", 1}, {"nothing", 2}};
    return names;
}

/// Which depth pictures a camera would make for its shaders (kept for tools; drawing makes none).
enum class DepthTextureMode : std::uint8_t { none, depth, depthNormals };
/// How a camera would order transparent things (kept for tools; drawing sorts far to near).
enum class TransparencySortMode : std::uint8_t { defaultOrder, perspective, orthographic };

/// Looks into the scene and draws what its layer mask lets through into its viewport of the screen
/// or of a render target. Cameras draw in order of `depth`, lowest first. Viewport points run from
/// (0, 0) at the bottom left to (1, 1); screen points are pixels from the bottom left; z is the
/// distance from the camera along its forward axis. No conversion clamps.
class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the viewport's height, in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    LayerMask cullingMask{0xffffffffu};
    ClearMode clearMode = ClearMode::colour;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Rect rect{0, 0, 1, 1};  // the viewport, as a share of the target
    Ref<RenderTarget> targetTexture;
    // Carried for the tools that copy a camera's settings between machines; drawing ignores them.
    bool allowHDR = false;
    DepthTextureMode depthTextureMode = DepthTextureMode::none;
    TransparencySortMode transparencySortMode = TransparencySortMode::defaultOrder;
    bool useOcclusionCulling = true;

    /// Width over height: the viewport's own unless set.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void resetAspect() { aspect_.reset(); }

    /// The viewport in pixels of the screen or target.
    Rect pixelRect() const;
    /// Sets `rect` from a viewport in pixels of the screen or target.
    void setPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    /// The size of what it draws into: its target's, or the screen's.
    int targetWidth() const;
    int targetHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane through the point, in world space.
    Ray viewportPointToRay(Vector3 viewport) const;
    Ray screenPointToRay(Vector3 screen) const;

    /// Whether a world box may be seen: it is not wholly outside one of the six frustum planes.
    bool sees(const Bounds& worldBounds) const;

    /// Draws now into its target (cameras that are disabled draw only this way).
    void render();

    /// The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    /// Every enabled camera of the scene, in drawing order.
    static std::vector<Camera*> allCameras();
    /// The same into a list the caller keeps, which allocates nothing once it has grown.
    static void allCameras(std::vector<Camera*>& out);

    static void describe(Type<Camera>& type);

private:
    Vector3 toCamera(Vector3 world) const;
    Vector3 fromCamera(Vector3 local) const;
    std::optional<float> aspect_;
};

}  // namespace engine

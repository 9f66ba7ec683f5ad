/*
 * Describes a view of the world and converts points between world, camera, viewport and screen
 * space. The viewport runs from 0 to 1 across the camera's pixel rectangle, which is a share of
 * the target texture or of the screen. Points are converted step by step, while culling uses the
 * combined matrix; both follow the same transform, aspect and lens fields, so a change to one has
 * to be matched in the other. The list of active cameras is sorted by depth, and main picks from
 * it.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Bounds.hpp"

namespace engine {

ENGINE_REGISTER(Camera);

namespace {
constexpr float degrees = 3.14159265358979f / 180.0f;

void put(Matrix4x4& m, int row, int column, float value) { m(row, column) = value; }

// projectionMatrix writes only the cells that differ from zero, so it counts on this start.
Matrix4x4 zeros() { return Matrix4x4{}; }
}  // namespace

void Camera::describe(Type<Camera>& type) {
    type.field<&Camera::orthographic>("orthographic")
        .field<&Camera::orthographicSize>("orthographicSize")
        .field<&Camera::fieldOfView>("fieldOfView")
        .field<&Camera::nearClipPlane>("nearClipPlane")
        .field<&Camera::farClipPlane>("farClipPlane")
        .field<&Camera::depth>("depth")
        .field<&Camera::cullingMask>("cullingMask")
        .field<&Camera::clearMode>("clearMode")
        .field<&Camera::backgroundColor>("backgroundColor")
        .field<&Camera::rect>("rect")
        .field<&Camera::targetTexture>("targetTexture");
}

int Camera::targetWidth() const {
    if (RenderTarget* target = targetTexture.get()) return target->width();
    return Screen::current().width;
}

int Camera::targetHeight() const {
    if (RenderTarget* target = targetTexture.get()) return target->height();
    return Screen::current().height;
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

void Camera::setPixelRect(Rect pixels) {
    const auto w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    if (w <= 0 || h <= 0) return;
    rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // A set aspect_ wins over the shape of the pixel rectangle, which otherwise gives, say, 1280 /
    // 720 = 1.78; a rectangle without height gives 1.
    if (aspect_) return *aspect_;
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::toCamera(Vector3 world) const {
    return Quaternion::inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::fromCamera(Vector3 local) const {
    return transform().position() + transform().rotation() * local;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Quaternion inverse = Quaternion::inverse(transform().rotation());
    // Rotating the negated position gives the same result as toCamera, which subtracts first. The
    // scale is fixed at 1, so the object's own scale does not count.
    return Matrix4x4::trs(inverse * (transform().position() * -1.0f), inverse, Vector3(1, 1, 1));
}

// Camera space is left-handed with +z forward; clip space is GL's, so w = z.
Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 m = zeros();
    const float n = nearClipPlane, f = farClipPlane, a = aspect();
    if (orthographic) {
        // orthographicSize is half the height seen. Depth runs from -1 at n to 1 at f: with n = 1
        // and f = 3, z = 1 gives 1 - 2 = -1.
        put(m, 0, 0, 1.0f / (orthographicSize * a));
        put(m, 1, 1, 1.0f / orthographicSize);
        put(m, 2, 2, 2.0f / (f - n));
        put(m, 2, 3, -(f + n) / (f - n));
        put(m, 3, 3, 1);
        return m;
    }
    const float focal = 1.0f / std::tan(fieldOfView * degrees / 2);
    put(m, 0, 0, focal / a);
    put(m, 1, 1, focal);
    put(m, 2, 2, (f + n) / (f - n));
    put(m, 2, 3, -2 * f * n / (f - n));
    // Puts z into w, so the divide shrinks distant things. With n = 1 and f = 3, z = 3 gives a
    // depth of (2 * 3 - 3) / 3 = 1.
    put(m, 3, 2, 1);
    return m;
}

Matrix4x4 Camera::viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 local = toCamera(world);
    float x = local.x, y = local.y;
    if (orthographic) {
        x /= orthographicSize * aspect();
        y /= orthographicSize;
    } else {
        const float half = std::tan(fieldOfView * degrees / 2);
        // With 90 degrees, aspect 1 and local (2, 0, 4), x is 2 / 4 = 0.5, or 0.75 in the
        // viewport. A point behind the camera has a negative z and comes out mirrored, so x and y
        // alone do not tell whether it is in view.
        x /= half * aspect() * local.z;
        y /= half * local.z;
    }
    return Vector3((x + 1) / 2, (y + 1) / 2, local.z);
}

// viewport.z is the distance ahead along the camera's forward axis, not along the ray through the
// point.
Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    if (orthographic) {
        x *= orthographicSize * aspect();
        y *= orthographicSize;
    } else {
        const float half = std::tan(fieldOfView * degrees / 2);
        x *= half * aspect() * viewport.z;
        y *= half * viewport.z;
    }
    return fromCamera(Vector3(x, y, viewport.z));
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    const float w = pixels.width != 0 ? pixels.width : 1, h = pixels.height != 0 ? pixels.height : 1;
    return Vector3((screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z);
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vector3 viewport) const {
    // Two depths one unit apart give the direction in both projections. In the orthographic one
    // the points differ only along forward, so the rays are parallel.
    const Vector3 near = viewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    const Vector3 far = viewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane + 1));
    return Ray(near, far - near);
}

Ray Camera::screenPointToRay(Vector3 screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

bool Camera::sees(const Bounds& worldBounds) const {
    // Planes of clip space (Gribb and Hartmann): row 3 plus or minus rows 0, 1 and 2.
    const Matrix4x4 m = viewProjectionMatrix();
    auto row = [&m](int r, int c) { return m(r, c); };
    const Vector3 centre = worldBounds.center, extents = worldBounds.extents;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            const float a = row(3, 0) + sign * row(axis, 0), b = row(3, 1) + sign * row(axis, 1);
            const float c = row(3, 2) + sign * row(axis, 2), d = row(3, 3) + sign * row(axis, 3);
            // The furthest the box reaches along the plane's normal. With a = 1, b = c = 0, d = 1
            // and centre.x = -3, an extents.x of 1 gives -1 and the box is out; 2.5 gives 0.5 and
            // it stays.
            const float reach = std::abs(a) * extents.x + std::abs(b) * extents.y + std::abs(c) * extents.z;
            if (a * centre.x + b * centre.y + c * centre.z + d + reach < 0) return false;
        }
    // Not being wholly behind one plane is enough, so a box near a corner of the view may pass
    // without being visible.
    return true;
}

void Camera::render() {
    if (Renderer* renderer = world().system<Renderer>()) renderer->renderCamera(*this);
}

Camera* Camera::main() {
    thread_local std::vector<Camera*> cameras;  // kept: asked for at every shot of the camera
    allCameras(cameras);
    // The list is sorted, so of several tagged cameras the one with the lowest depth wins.
    for (Camera* camera : cameras)
        if (camera->sceneObject().tag() == "MainCamera") return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    allCameras(cameras);
    return cameras;
}

void Camera::allCameras(std::vector<Camera*>& out) {
    // Clearing keeps the capacity, so a vector passed in again seldom has to allocate.
    out.clear();
    World::current().findObjectsOfType(out);
    std::erase_if(out, [](Camera* c) { return !c->isActiveAndEnabled(); });
    // Stable, and without the scratch buffer of std::stable_sort: the frame asks for this list
    // every time, and it is short.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
            std::swap(out[j], out[j - 1]);
}

}  // namespace engine

#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

class TrailController;
class Vertebrae;

/// A chain of segments that follows a moving head along the head's own path: each segment sits on
/// the head's trail at its rest distance from the origin point.
class VertebraeController : public engine::Component {
public:
    engine::Ref<TrailController> trailController;
    engine::Ref<engine::SceneObject> moverTransform;       // the head; this object when empty
    engine::Ref<engine::SceneObject> originPointOfSpline;  // where the head rests
    std::vector<engine::Ref<Vertebrae>> vertebrae;         // head end first
    engine::Quaternion currentLook = engine::Quaternion::identity();
    bool sortVertebraeAlphabetically = true;
    bool sortVertebraeHierarchically = false;
    engine::Ref<Vertebrae> firstVertebrae;
    bool useFlatlookat = true;
    bool drawGizmos = true;

    static void describe(engine::Type<VertebraeController>& type);
    void start() override;
    void update() override;
    void onDrawGizmos() override;

    engine::Vector3 OriginPosition() const;
    void RegisterVertebraeAlphabetically();
    void RegisterVertebraeHierarchically();
    void TraverseTransform(engine::Transform& current, std::vector<engine::Ref<Vertebrae>>& list);

private:
    void Register();
};

/// One segment of a chain.
class Vertebrae : public engine::Component {
public:
    engine::Ref<Vertebrae> parentVertebrae, childVertebrae;
    float distanceToParent = 0, distanceToChild = 0;
    engine::Vector3 targetPosition;
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    bool lastBone = false;
    engine::Quaternion originalRotation = engine::Quaternion::identity();
    float distanceFromHead = 0;
    engine::Transform* mTransform = nullptr;
    engine::Vector3 headOffset{0, 0, 0};  // Euler degrees

    static void describe(engine::Type<Vertebrae>& type);
    void awake() override { mTransform = &transform(); }

    float DistanceToParent() const { return distanceToParent; }
    void DistanceToParent(float value) { distanceToParent = value; }
    float DistanceToChild() const { return distanceToChild; }
    void DistanceToChild(float value) { distanceToChild = value; }
    void SetParentAndChild(VertebraeController& controller, std::size_t index,
                           std::vector<engine::Ref<Vertebrae>>& array);
    void SetLengths(VertebraeController& controller);
    void UpdatePositionFromTrail(TrailController& trail, int lastIndex, float lastDistance);
    void UpdateTransform();
    static int CompareByName(const Vertebrae* a, const Vertebrae* b);
};

/// Hands one named part of another object over to the object it sits on, once.
class VertebreaRemote : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target, bone;
    bool retarget = false;

    static void describe(engine::Type<VertebreaRemote>& type);
    void start() override;
    void update() override;
    /// The first active object in t's subtree, t included, named exactly n.
    static engine::SceneObject* GetTransformByName(engine::Transform& t, std::string_view n);
};

/// Pulls its object towards the mean of its anchors with spring, damping and gravity.
class SpringTransform : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> positions;  // the anchors
    float mass = 0.1f;
    float damp = 0.95f;
    float k = 0.22f;
    engine::Vector3 velocity{0, 0, 0}, acceleration{0, 0, 0};
    bool useGravity = true;
    float gravitymultiplyer = 0.25f;
    bool maintainDistance = false;
    std::vector<float> distances;
    bool drawGizmos = false;

    static void describe(engine::Type<SpringTransform>& type);
    void start() override;
    void update() override;
    void onDrawGizmos() override;
};

}  // namespace Tarnwick

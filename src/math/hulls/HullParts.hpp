#pragma once
#include <string>
#include <vector>

#include "engine/values/Vector3.hpp"

namespace Tarnwick::hull {

struct Face;

/// An input point, linked into the outside set of the face that claims it.
struct Vertex {
    Vertex() = default;
    Vertex(float x, float y, float z, int idx) : pnt{x, y, z}, index(idx) {}
    void SetVertexAndIndex(engine::Vector3 p, int i) { pnt = p, index = i; }

    engine::Vector3 pnt;
    int index = -1;  // the input index, later the hull vertex number
    Vertex* prev = nullptr;
    Vertex* next = nullptr;
    Face* face = nullptr;
};

/// A doubly linked list of vertices.
class VertexList {
public:
    void clear() { head_ = tail_ = nullptr; }
    void add(Vertex* vtx);
    /// Appends a chain linked through `next`.
    void addAll(Vertex* vtx);
    void remove(Vertex* vtx);
    /// Removes the chain from `first` to `last`.
    void remove(Vertex* first, Vertex* last);
    void insertBefore(Vertex* vtx, Vertex* next);
    Vertex* first() const { return head_; }
    bool isEmpty() const { return head_ == nullptr; }

private:
    Vertex* head_ = nullptr;
    Vertex* tail_ = nullptr;
};

/// One side of an edge of a face: it points to its head vertex and runs around its face.
struct HalfEdge {
    HalfEdge(Vertex* v, Face* f) : vertex(v), face(f) {}
    Vertex* head() const { return vertex; }
    Vertex* tail() const { return prev ? prev->vertex : nullptr; }
    Face* oppositeFace() const { return opposite ? opposite->face : nullptr; }
    void setOpposite(HalfEdge* edge) { opposite = edge, edge->opposite = this; }
    float lengthSquared() const { return tail() ? (head()->pnt - tail()->pnt).sqrMagnitude() : -1; }
    std::string toString() const;

    Vertex* vertex;
    Face* face;
    HalfEdge* next = nullptr;
    HalfEdge* prev = nullptr;
    HalfEdge* opposite = nullptr;
};

/// A face of the hull: a loop of half-edges with its plane and the points outside it.
struct Face {
    enum Mark { VISIBLE = 1, NON_CONVEX = 2, DELETED = 3 };

    float distanceToPlane(engine::Vector3 p) const { return engine::Vector3::dot(normal, p) - planeOffset; }
    /// The i-th half-edge from he0, backwards for negative i.
    HalfEdge* getEdge(int i) const;
    int numVertices() const { return numVerts; }
    /// Works out the normal, area, centroid and plane; a face below minArea loses the normal's
    /// part along its longest edge.
    void computeNormalAndCentroid(float minArea = 0);
    std::string toString() const;
    /// Logs each broken link of its half-edges to the engine's log.
    void checkConsistency() const;

    HalfEdge* he0 = nullptr;
    engine::Vector3 normal;
    float area = 0;
    engine::Vector3 centroid;
    float planeOffset = 0;
    int index = 0;
    int numVerts = 0;
    Face* next = nullptr;
    Mark mark = VISIBLE;
    Vertex* outside = nullptr;
};

}  // namespace Tarnwick::hull

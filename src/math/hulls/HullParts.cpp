/*
 * Supplies the linked vertex list and the face geometry that the hull construction works on. The
 * list threads through the vertices' own prev and next, so a vertex can properly be in one list at
 * a time and nothing is allocated. A face derives its plane from its current loop of half-edges,
 * so it must be recomputed whenever that loop changes.
 */
#include "math/hulls/HullParts.hpp"

#include <cmath>

#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"

namespace Tarnwick::hull {

using engine::Vector3;

void VertexList::add(Vertex* vtx) {
    vtx->prev = tail_;
    vtx->next = nullptr;
    (tail_ ? tail_->next : head_) = vtx;
    tail_ = vtx;
}

// The chain must not be null and has to end in a null next, which is how the new tail is found.
void VertexList::addAll(Vertex* vtx) {
    (tail_ ? tail_->next : head_) = vtx;
    vtx->prev = tail_;
    while (vtx->next) vtx = vtx->next;
    tail_ = vtx;
}

void VertexList::remove(Vertex* vtx) { remove(vtx, vtx); }

// Only the neighbours are relinked. The removed vertices keep their own links, so
// removeAllPointsFromFace can still walk the chain from first to last.
void VertexList::remove(Vertex* first, Vertex* last) {
    (first->prev ? first->prev->next : head_) = last->next;
    (last->next ? last->next->prev : tail_) = first->prev;
}

void VertexList::insertBefore(Vertex* vtx, Vertex* next) {
    vtx->prev = next->prev;
    (next->prev ? next->prev->next : head_) = vtx;
    vtx->next = next;
    next->prev = vtx;
}

std::string HalfEdge::toString() const {
    return (tail() ? std::to_string(tail()->index) : "?") + "-" + std::to_string(head()->index);
}

// The walk wraps around the loop, so on a triangle -1 and 2 give the same edge.
HalfEdge* Face::getEdge(int i) const {
    HalfEdge* he = he0;
    for (; i > 0; --i) he = he->next;
    for (; i < 0; ++i) he = he->prev;
    return he;
}

static HalfEdge* longestEdge(const Face& face) {
    HalfEdge* best = face.he0;
    for (HalfEdge* he = face.he0->next; he != face.he0; he = he->next)
        if (he->lengthSquared() > best->lengthSquared()) best = he;
    return best;
}

// Cross products of a triangle fan around the first vertex are summed, which makes area twice the
// real one: a unit square gives 1 + 1 = 2. Comparisons between faces and with minArea use this
// doubled value.
void Face::computeNormalAndCentroid(float minArea) {
    const Vector3 p0 = he0->head()->pnt;
    Vector3 sum = p0, n;
    numVerts = 1;
    for (HalfEdge* he = he0->next; he != he0; he = he->next, ++numVerts) {
        sum += he->head()->pnt;
        if (he->next != he0) n += Vector3::cross(he->head()->pnt - p0, he->next->head()->pnt - p0);
    }
    area = n.magnitude();
    normal = area > 0 ? n / area : n;
    // With the default minArea of 0 this is skipped. In a sliver the summed normal is unreliable,
    // but it has to be perpendicular to the longest edge, so the part along that edge is taken out
    // and the rest rescaled.
    if (area < minArea) {
        HalfEdge* edge = longestEdge(*this);
        const Vector3 u = (edge->head()->pnt - edge->tail()->pnt) / std::sqrt(edge->lengthSquared());
        Vector3 flat = normal - u * Vector3::dot(normal, u);
        const float length = flat.magnitude();
        normal = length > 0 ? flat / length : flat;
    }
    centroid = sum / static_cast<float>(numVerts);
    // Merged vertices may not lie exactly in one plane, so the plane is put through their mean
    // rather than through one of them.
    planeOffset = Vector3::dot(normal, centroid);
}

std::string Face::toString() const {
    std::string text = std::to_string(he0->head()->index);
    for (HalfEdge* he = he0->next; he != he0; he = he->next) text += " " + std::to_string(he->head()->index);
    return text;
}

static std::string edgeFinding(const Face& face, const HalfEdge& he) {
    const HalfEdge* opp = he.opposite;
    const std::string name = "face " + face.toString();
    // A missing twin is ruled out first because the tests below read through it. Only the first
    // finding is reported, and an empty text means none.
    if (!opp) return name + ": unreflected half edge " + he.toString();
    if (opp->opposite != &he)
        return name + ": opposite half edge " + opp->toString() + " has opposite " +
               opp->opposite->toString();
    if (opp->head() != he.tail() || he.head() != opp->tail())
        return name + ": half edge " + he.toString() + " reflected by " + opp->toString();
    if (!opp->face) return name + ": no face on half edge " + opp->toString();
    if (opp->face->mark == Face::DELETED)
        return name + ": opposite face " + opp->face->toString() + " not on hull";
    return {};
}

void Face::checkConsistency() const {
    engine::World* world = engine::World::currentOrNull();
    // Findings go to the log and do not stop the build; without a current World the check is
    // skipped entirely.
    if (!world) return;
    engine::Log& log = world->log();
    if (numVerts < 3) log.error("degenerate face: " + toString());
    int counted = 0;
    const HalfEdge* he = he0;
    do {
        if (std::string finding = edgeFinding(*this, *he); !finding.empty()) log.error(finding);
        ++counted;
        he = he->next;
    } while (he != he0);
    if (counted != numVerts)
        log.error("face " + toString() + " numVerts=" + std::to_string(numVerts) + " should be " +
                  std::to_string(counted));
}

}  // namespace Tarnwick::hull

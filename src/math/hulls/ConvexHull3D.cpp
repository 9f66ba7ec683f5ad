/*
 * Builds the hull from a point set and keeps the record of which face each outside point belongs
 * to. The extreme points along the axes give a tolerance and a starting tetrahedron, whose faces
 * claim the points in front of them. The main loop then takes the farthest point of the first face
 * in the claimed list and adds it, until no point is claimed. Each face's points form one unbroken
 * run in that list, starting at the face's outside pointer, and the claiming and removing methods
 * all depend on this.
 */
#include "math/hulls/ConvexHull3D.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"
#include "math/vectors/Vector3Extensions.hpp"

namespace Tarnwick {

using engine::Vector3;

// Without a current World the line is silently dropped, so the hull can also be built outside a
// running world.
void ConvexHull3D::log(const std::string& line) const {
    if (engine::World* world = engine::World::currentOrNull()) world->log().info(line);
}

static void warn(const std::string& line) {
    if (engine::World* world = engine::World::currentOrNull()) world->log().warning(line);
}

void ConvexHull3D::build(std::span<const Vector3> points, int nump) {
    // Both count checks come before initBuffers, so a call they reject leaves the previous hull in
    // place. Colinear or coplanar input throws later, when the old hull is already gone.
    if (nump < 4) throw std::invalid_argument("Less than four input points specified");
    if (points.size() < static_cast<std::size_t>(nump))
        throw std::invalid_argument("Point array too small for specified number of points");
    initBuffers(nump);
    for (int i = 0; i < nump; ++i) pointBuffer[i]->SetVertexAndIndex(points[i], i);
    computeMaxAndMin();
    createInitialSimplex();
    // Each round makes one more point a hull vertex; the bound only guards against broken arithmetic.
    int count = 0;
    for (Vertex* eye; count < 2 * numPoints && (eye = nextPointToAdd()) != nullptr;) {
        addPointToHull(eye);
        ++count;
        if (debug) log("iteration " + std::to_string(count) + " done");
    }
    reindexFacesAndVertices();
    if (debug) log("hull done");
}

void ConvexHull3D::initBuffers(int nump) {
    // The buffer grows but does not shrink: after builds of 100 and then 10 points, entries 10 to
    // 99 remain, and loops must stop at numPoints.
    while (pointBuffer.size() < static_cast<std::size_t>(nump))
        pointBuffer.push_back(std::make_unique<Vertex>());
    // Vertices are reused between builds, and their face pointers would dangle once facePool is
    // cleared.
    for (auto& v : pointBuffer) v->prev = v->next = nullptr, v->face = nullptr;
    vertexPointIndices.assign(nump, 0);
    faces.clear();
    newFaces.clear();
    facePool.clear();
    edgePool.clear();
    claimed.clear();
    unclaimed.clear();
    numPoints = nump;
    numVertices = 0;
}

void ConvexHull3D::computeMaxAndMin() {
    Vector3 max = pointBuffer[0]->pnt, min = max;
    maxVtxs.fill(pointBuffer[0].get());
    minVtxs.fill(pointBuffer[0].get());
    for (int i = 1; i < numPoints; ++i) {
        Vertex* v = pointBuffer[i].get();
        for (int axis = 0; axis < 3; ++axis) {
            // Both bounds start at point 0, so a value above max cannot also be below min and the
            // else loses nothing. On ties the earlier point stays.
            if (v->pnt[axis] > max[axis])
                max[axis] = v->pnt[axis], maxVtxs[axis] = v;
            else if (v->pnt[axis] < min[axis])
                min[axis] = v->pnt[axis], minVtxs[axis] = v;
        }
    }
    charLength = std::max({max.x - min.x, max.y - min.y, max.z - min.z});
    float reach = 0;
    for (int axis = 0; axis < 3; ++axis) reach += std::max(std::abs(max[axis]), std::abs(min[axis]));
    // The automatic tolerance follows the size of the coordinates, since rounding error does. If
    // they reach 10 on each axis, reach is 30 and the tolerance about 1.07e-5; the same shape
    // further from the origin gets a larger one.
    tolerance = explicitTolerance == AUTOMATIC_TOLERANCE ? 3 * DOUBLE_PREC * reach : explicitTolerance;
}

// As u has unit length, the cross product's length is the distance from the line: for the x axis
// and (5, 3, 0) it is (0, 0, 3), so 3. The normal is handed back unnormalised for the caller to
// read that distance. If no point is off the line, the result is null and normal is left as it
// was.
ConvexHull3D::Vertex* ConvexHull3D::farthestFromLine(Vertex* v0, Vertex* v1, Vector3& normal) const {
    const Vector3 u = (v1->pnt - v0->pnt).normalized();
    float maxSqr = 0;
    Vertex* best = nullptr;
    for (int i = 0; i < numPoints; ++i) {
        Vertex* v = pointBuffer[i].get();
        if (v == v0 || v == v1 || Vector3Extensions::Approximately(v->pnt, v0->pnt)) continue;
        const Vector3 cross = Vector3::cross(u, v->pnt - v0->pnt);
        if (cross.sqrMagnitude() > maxSqr) maxSqr = cross.sqrMagnitude(), best = v, normal = cross;
    }
    return best;
}

void ConvexHull3D::createInitialSimplex() {
    int imax = 0;
    float max = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (float d = Vector3::distance(maxVtxs[axis]->pnt, minVtxs[axis]->pnt); d > max)
            max = d, imax = axis;
    if (!(max > tolerance)) warn("Input points appear to be coincident");
    std::array<Vertex*, 4> v{maxVtxs[imax], minVtxs[imax], nullptr, nullptr};
    Vector3 normal;
    v[2] = farthestFromLine(v[0], v[1], normal);
    // Nearly colinear points only raise a warning here; the exception is kept for the case where
    // no third vertex was found at all.
    if (!(normal.magnitude() > 100 * tolerance)) warn("Input points appear to be colinear");
    if (!v[2]) throw std::invalid_argument("Input points appear to be colinear");
    normal = normal.normalized();
    const float d0 = Vector3::dot(v[2]->pnt, normal);
    float maxDist = 0;
    for (int i = 0; i < numPoints; ++i) {
        Vertex* p = pointBuffer[i].get();
        float dist = std::abs(Vector3::dot(p->pnt, normal) - d0);
        if (dist > maxDist && p != v[0] && p != v[1] && p != v[2]) maxDist = dist, v[3] = p;
    }
    // If no point leaves the plane, v[3] is still null and maxDist is 0, so this throw must come
    // before v[3] is used. It catches that case as long as the tolerance is not negative.
    if (!(maxDist > 100 * tolerance)) throw std::invalid_argument("Input points appear to be coplanar");
    if (debug) {
        log("initial vertices:");
        for (Vertex* s : v)
            log(std::to_string(s->index) + ": (" + std::to_string(s->pnt.x) + ", " +
                std::to_string(s->pnt.y) + ", " + std::to_string(s->pnt.z) + ")");
    }
    makeSimplexFaces(v);
}

void ConvexHull3D::makeSimplexFaces(std::array<Vertex*, 4> v) {
    Face* simplex[4];
    for (int skip = 0; skip < 4; ++skip) {
        std::array<Vertex*, 3> t{};
        for (int i = 0, k = 0; i < 4; ++i)
            if (i != skip) t[k++] = v[i];
        const Vector3 n = Vector3::cross(t[1]->pnt - t[0]->pnt, t[2]->pnt - t[0]->pnt);
        // Each face looks away from the vertex it leaves out.
        if (Vector3::dot(n, v[skip]->pnt - t[0]->pnt) > 0) std::swap(t[1], t[2]);
        simplex[skip] = createTriangle(t[0], t[1], t[2]);
    }
    // Two half-edges are twins when head and tail are swapped. Every ordered pair of faces is
    // visited, so setting one direction at a time still links both.
    for (Face* f : simplex)
        for (Face* g : simplex)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    HalfEdge *a = f->getEdge(i), *b = g->getEdge(j);
                    if (f != g && a->head() == b->tail() && a->tail() == b->head()) a->opposite = b;
                }
    for (Face* f : simplex) faces.push_back(f);
    claimInitialPoints(simplex);
}

// Points inside the tetrahedron or within tolerance of its faces get no face here, and as only
// claimed points are ever added, they cannot become vertices later.
void ConvexHull3D::claimInitialPoints(std::span<Face* const> simplex) {
    for (int i = 0; i < numPoints; ++i) {
        Vertex* v = pointBuffer[i].get();
        bool onSimplex = false;
        for (Face* f : simplex)
            for (int e = 0; e < 3; ++e) onSimplex |= f->getEdge(e)->head() == v;
        if (onSimplex) continue;
        float maxDist = tolerance;
        Face* maxFace = nullptr;
        for (Face* f : simplex)
            if (float d = f->distanceToPlane(v->pnt); d > maxDist) maxDist = d, maxFace = f;
        if (maxFace) addPointToFace(v, maxFace);
    }
}

// The pool owns the edge. It stores pointers, so raw pointers to earlier edges stay valid when the
// vector grows.
ConvexHull3D::HalfEdge* ConvexHull3D::newEdge(Vertex* v, Face* f) {
    edgePool.push_back(std::make_unique<HalfEdge>(v, f));
    return edgePool.back().get();
}

// Edge i points at vi, so he0 runs from v2 to v0. The opposites are still null, and the caller
// must link them and add the face to faces.
ConvexHull3D::Face* ConvexHull3D::createTriangle(Vertex* v0, Vertex* v1, Vertex* v2, float minArea) {
    facePool.push_back(std::make_unique<Face>());
    Face* face = facePool.back().get();
    HalfEdge *he0 = newEdge(v0, face), *he1 = newEdge(v1, face), *he2 = newEdge(v2, face);
    he0->prev = he2, he0->next = he1;
    he1->prev = he0, he1->next = he2;
    he2->prev = he1, he2->next = he0;
    face->he0 = he0;
    face->computeNormalAndCentroid(minArea);
    return face;
}

void ConvexHull3D::addPointToFace(Vertex* vtx, Face* face) {
    vtx->face = face;
    // Inserting before the face's first point keeps its run together: adding b2 to the list a1,
    // a2, b1 gives a1, a2, b2, b1. Appending is right only for a face with no points yet.
    face->outside ? claimed.insertBefore(vtx, face->outside) : claimed.add(vtx);
    face->outside = vtx;
    if (debug && vtx->index == findIndex) log(std::to_string(findIndex) + " CLAIMED BY " + face->toString());
}

void ConvexHull3D::removePointFromFace(Vertex* vtx, Face* face) {
    // The next vertex takes over as start of the run only if it belongs to the same face. The
    // removed vertex keeps its own face pointer, which addPointToHull still reads afterwards.
    if (vtx == face->outside) face->outside = vtx->next && vtx->next->face == face ? vtx->next : nullptr;
    claimed.remove(vtx);
}

ConvexHull3D::Vertex* ConvexHull3D::removeAllPointsFromFace(Face* face) {
    if (!face->outside) return nullptr;
    Vertex* end = face->outside;
    while (end->next && end->next->face == face) end = end->next;
    // The list is closed up using the last vertex's next link, so that link may be cut only
    // afterwards. The face's outside pointer still leads to the detached chain.
    claimed.remove(face->outside, end);
    end->next = nullptr;
    return face->outside;
}

void ConvexHull3D::deleteFacePoints(Face* face, Face* absorbingFace) {
    Vertex* next = nullptr;
    for (Vertex* vtx = removeAllPointsFromFace(face); vtx; vtx = next) {
        next = vtx->next;
        // Points clearly above the absorbing face stay claimed; the others wait in unclaimed for
        // resolveUnclaimedPoints.
        if (absorbingFace && absorbingFace->distanceToPlane(vtx->pnt) > tolerance)
            addPointToFace(vtx, absorbingFace);
        else
            unclaimed.add(vtx);
    }
}

ConvexHull3D::Vertex* ConvexHull3D::nextPointToAdd() {
    if (claimed.isEmpty()) return nullptr;
    Face* eyeFace = claimed.first()->face;
    Vertex* eye = nullptr;
    float maxDist = 0;
    // The run ends where another face's points begin. If none of its points lies above the plane,
    // the result is null and build stops.
    for (Vertex* v = eyeFace->outside; v && v->face == eyeFace; v = v->next)
        if (float d = eyeFace->distanceToPlane(v->pnt); d > maxDist) maxDist = d, eye = v;
    return eye;
}

}  // namespace Tarnwick

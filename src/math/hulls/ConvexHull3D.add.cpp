/*
 * Grows the hull by one outside point. The faces that point can see are flooded recursively and
 * marked DELETED, their border becomes the horizon, and a fan of triangles from the point closes
 * the gap. Two merge passes then join the new triangles to neighbours they are not convex with,
 * and vertices that lost their face are offered to the new faces that survive. The steps pass
 * their results through horizon, newFaces and unclaimed, so their order is fixed.
 */
#include "math/hulls/ConvexHull3D.hpp"

namespace Tarnwick {

void ConvexHull3D::addPointToHull(Vertex* eyeVtx) {
    horizon.clear();
    // Vertices claimed again in the last round were not unlinked from this list, so its old tail
    // may now sit in claimed; appending to it would corrupt that list.
    unclaimed.clear();
    if (debug)
        log("Adding point: " + std::to_string(eyeVtx->index) + " which is " +
            std::to_string(eyeVtx->face->distanceToPlane(eyeVtx->pnt)) + " above face " +
            eyeVtx->face->toString());
    // The eye must leave the claimed list first, or calculateHorizon would move it to unclaimed
    // with the rest of its face's points.
    removePointFromFace(eyeVtx, eyeVtx->face);
    calculateHorizon(eyeVtx->pnt, nullptr, eyeVtx->face);
    addNewFaces(eyeVtx);
    // A merge can delete a face further along newFaces, hence the mark test. Each call merges at
    // most once, so it is repeated until nothing is left to merge.
    for (Face* face : newFaces)
        if (face->mark == Face::VISIBLE)
            while (doAdjacentMerge(face, NONCONVEX_WRT_LARGER_FACE)) {
            }
    for (Face* face : newFaces)
        if (face->mark == Face::NON_CONVEX) {
            // Later steps skip faces with another mark, so the face must be VISIBLE again even if
            // this stricter pass merges nothing.
            face->mark = Face::VISIBLE;
            while (doAdjacentMerge(face, NONCONVEX)) {
            }
        }
    resolveUnclaimedPoints();
}

// The first call passes no edge and walks the whole loop from he0. A recursive call starts after
// the edge it came through and stops there, so horizon edges come out in order around the hole,
// which addNewFaces relies on.
void ConvexHull3D::calculateHorizon(engine::Vector3 eyePnt, HalfEdge* edge0, Face* face) {
    deleteFacePoints(face, nullptr);
    face->mark = Face::DELETED;
    if (debug) log("  visiting face " + face->toString());
    HalfEdge* edge = edge0 ? edge0->next : (edge0 = face->he0);
    do {
        Face* oppFace = edge->oppositeFace();
        if (oppFace->mark == Face::VISIBLE) {
            if (oppFace->distanceToPlane(eyePnt) > tolerance) {
                calculateHorizon(eyePnt, edge->opposite, oppFace);
            } else {
                horizon.push_back(edge);
                if (debug) log("  adding horizon edge " + edge->toString());
            }
        }
        edge = edge->next;
    } while (edge != edge0);
}

// For a horizon edge a to b the triangle is (eye, a, b). Edge -1 runs a to b and takes over the
// surviving neighbour; edge 0, which is returned, runs b to eye.
ConvexHull3D::HalfEdge* ConvexHull3D::addAdjoiningFace(Vertex* eyeVtx, HalfEdge* he) {
    Face* face = createTriangle(eyeVtx, he->tail(), he->head());
    faces.push_back(face);
    face->getEdge(-1)->setOpposite(he->opposite);
    return face->getEdge(0);
}

void ConvexHull3D::addNewFaces(Vertex* eyeVtx) {
    newFaces.clear();
    HalfEdge *sidePrev = nullptr, *sideBegin = nullptr;
    // With horizon edges a-b and b-c, the first side runs b to eye and the second side's next runs
    // eye to b, so they pair up. The last and first are paired after the loop.
    for (HalfEdge* horizonHe : horizon) {
        HalfEdge* side = addAdjoiningFace(eyeVtx, horizonHe);
        if (debug) log("new face: " + side->face->toString());
        if (sidePrev)
            side->next->setOpposite(sidePrev);
        else
            sideBegin = side;
        newFaces.push_back(side->face);
        sidePrev = side;
    }
    if (sideBegin) sideBegin->next->setOpposite(sidePrev);
}

float ConvexHull3D::oppFaceDistance(const HalfEdge* he) const {
    return he->face->distanceToPlane(he->opposite->face->centroid);
}

bool ConvexHull3D::mergeCandidate(Face* face, HalfEdge* hedge, int mergeType, bool& convex) const {
    const bool above = oppFaceDistance(hedge) > -tolerance;
    const bool oppAbove = oppFaceDistance(hedge->opposite) > -tolerance;
    if (mergeType == NONCONVEX) return above || oppAbove;
    // Merge when non-convex with respect to the larger face; remember it when only the smaller sees it.
    const bool larger = face->area > hedge->oppositeFace()->area;
    if (larger ? above : oppAbove) return true;
    if (larger ? oppAbove : above) convex = false;
    return false;
}

bool ConvexHull3D::doAdjacentMerge(Face* face, int mergeType) {
    HalfEdge* hedge = face->he0;
    bool convex = true;
    do {
        if (mergeCandidate(face, hedge, mergeType, convex)) {
            if (debug) log("  merging " + face->toString() + "  and  " + hedge->oppositeFace()->toString());
            const int discarded = mergeAdjacentFace(face, hedge);
            for (int i = 0; i < discarded; ++i) deleteFacePoints(discardedFaces[i], face);
            if (debug) log("  result: " + face->toString());
            return true;
        }
        hedge = hedge->next;
    } while (hedge != face->he0);
    if (!convex) face->mark = Face::NON_CONVEX;
    return false;
}

int ConvexHull3D::mergeAdjacentFace(Face* face, HalfEdge* hedgeAdj) {
    Face* oppFace = hedgeAdj->oppositeFace();
    int discarded = 0;
    discardedFaces[discarded++] = oppFace;
    oppFace->mark = Face::DELETED;
    HalfEdge* hedgeOpp = hedgeAdj->opposite;
    HalfEdge *adjPrev = hedgeAdj->prev, *adjNext = hedgeAdj->next;
    // Both faces may share several edges in a row. Backwards on one face is forwards on the other,
    // so the pairs move in step to the first edges not shared.
    HalfEdge *oppPrev = hedgeOpp->prev, *oppNext = hedgeOpp->next;
    while (adjPrev->oppositeFace() == oppFace) adjPrev = adjPrev->prev, oppNext = oppNext->next;
    while (adjNext->oppositeFace() == oppFace) oppPrev = oppPrev->prev, adjNext = adjNext->next;
    for (HalfEdge* he = oppNext; he != oppPrev->next; he = he->next) he->face = face;
    if (hedgeAdj == face->he0) face->he0 = adjNext;
    if (Face* gone = connectHalfEdges(face, oppPrev, adjNext)) discardedFaces[discarded++] = gone;
    if (Face* gone = connectHalfEdges(face, adjPrev, oppNext)) discardedFaces[discarded++] = gone;
    // The plane must be current before the caller tests the discarded faces' points against it.
    face->computeNormalAndCentroid();
    face->checkConsistency();
    return discarded;
}

ConvexHull3D::Face* ConvexHull3D::connectHalfEdges(Face* face, HalfEdge* hedgePrev, HalfEdge* hedge) {
    if (hedgePrev->oppositeFace() != hedge->oppositeFace()) {
        hedgePrev->next = hedge;
        hedge->prev = hedgePrev;
        return nullptr;
    }
    // The two edges border one face: they fold into one edge, and a triangle there disappears.
    Face* oppFace = hedge->oppositeFace();
    Face* discarded = nullptr;
    HalfEdge* hedgeOpp;
    if (hedgePrev == face->he0) face->he0 = hedge;
    if (oppFace->numVertices() == 3) {
        hedgeOpp = hedge->opposite->prev->opposite;
        oppFace->mark = Face::DELETED;
        discarded = oppFace;
    } else {
        // If face has a-b, b-c and the other has c-b, b-a, then c-b is dropped. As a tail is read
        // from prev, b-a becomes c-a and hedge becomes a-c.
        hedgeOpp = hedge->opposite->next;
        if (oppFace->he0 == hedgeOpp->prev) oppFace->he0 = hedgeOpp;
        hedgeOpp->prev = hedgeOpp->prev->prev;
        hedgeOpp->prev->next = hedgeOpp;
    }
    hedge->prev = hedgePrev->prev;
    hedge->prev->next = hedge;
    hedge->setOpposite(hedgeOpp);
    oppFace->computeNormalAndCentroid();
    return discarded;
}

void ConvexHull3D::resolveUnclaimedPoints() {
    Vertex* next = nullptr;
    for (Vertex* vtx = unclaimed.first(); vtx; vtx = next) {
        // Claiming the vertex rewrites its next link, so the successor is read beforehand.
        next = vtx->next;
        float maxDist = tolerance;
        Face* maxFace = nullptr;
        for (Face* face : newFaces) {
            if (face->mark != Face::VISIBLE) continue;
            if (float d = face->distanceToPlane(vtx->pnt); d > maxDist) maxDist = d, maxFace = face;
            // A point this far out is certain to stay outside, so the search settles for a good
            // face rather than the farthest. Points within tolerance of all faces tried are
            // dropped for good.
            if (maxDist > 1000 * tolerance) break;
        }
        if (maxFace)
            addPointToFace(vtx, maxFace);
        else if (debug && vtx->index == findIndex)
            log(std::to_string(findIndex) + " DISCARDED");
    }
}

}  // namespace Tarnwick

/*
 * Turns the finished half-edge mesh into numbered output, and can split or verify it. Reindexing
 * has to come first: it drops dead faces and replaces each vertex's input index by its hull
 * number, which the getters map back through vertexPointIndices. Triangulation rewires the faces
 * in place, so faces read afterwards are triangles, while vertex numbers do not change.
 */
#include "math/hulls/ConvexHull3D.hpp"

#include <algorithm>

namespace Tarnwick {

using engine::Vector3;

void ConvexHull3D::reindexFacesAndVertices() {
    // The index serves as a flag first: -1 for unused, 0 for reached from a face. Numbers are then
    // given in input order: if point 2 of five is inside, point 3 becomes vertex 2 and
    // vertexPointIndices starts 0, 1, 3, 4.
    for (int i = 0; i < numPoints; ++i) pointBuffer[i]->index = -1;
    std::erase_if(faces, [](Face* f) { return f->mark != Face::VISIBLE; });
    for (Face* face : faces) {
        HalfEdge* he = face->he0;
        do he->head()->index = 0, he = he->next;
        while (he != face->he0);
    }
    numVertices = 0;
    for (int i = 0; i < numPoints; ++i)
        if (pointBuffer[i]->index == 0)
            vertexPointIndices[numVertices] = i, pointBuffer[i]->index = numVertices++;
}

std::vector<Vector3> ConvexHull3D::getVertices() const {
    std::vector<Vector3> vertices;
    for (int i = 0; i < numVertices; ++i) vertices.push_back(pointBuffer[vertexPointIndices[i]]->pnt);
    return vertices;
}

// Only whole triples that fit are written, but the full vertex count is returned: with 8 vertices
// and room for 7 floats, two vertices are written and the result is 8.
int ConvexHull3D::getVertices(std::span<float> coords) const {
    for (int i = 0; i < numVertices && 3 * i + 2 < static_cast<int>(coords.size()); ++i)
        for (int axis = 0; axis < 3; ++axis)
            coords[3 * i + axis] = pointBuffer[vertexPointIndices[i]]->pnt[axis];
    return numVertices;
}

std::vector<int> ConvexHull3D::getVertexPointIndices() const {
    return {vertexPointIndices.begin(), vertexPointIndices.begin() + numVertices};
}

std::vector<std::vector<int>> ConvexHull3D::getFaces(int indexFlags) const {
    const bool ccw = (indexFlags & CLOCKWISE) == 0;
    const bool fromOne = (indexFlags & INDEXED_FROM_ONE) != 0;
    const bool pointRelative = (indexFlags & POINT_RELATIVE) != 0;
    std::vector<std::vector<int>> all;
    for (const Face* face : faces) {
        std::vector<int>& indices = all.emplace_back();
        const HalfEdge* he = face->he0;
        do {
            int idx = he->head()->index;
            // The mapping to input points must precede the shift to one-based numbers, because it
            // looks up a zero-based index.
            if (pointRelative) idx = vertexPointIndices[idx];
            indices.push_back(fromOne ? idx + 1 : idx);
            he = ccw ? he->next : he->prev;
        } while (he != face->he0);
    }
    return all;
}

void ConvexHull3D::triangulateFace(Face* face, float minArea) {
    if (face->numVertices() < 4) return;
    // The rim is collected beforehand, as the next links are overwritten below.
    std::vector<HalfEdge*> e;
    HalfEdge* he = face->he0;
    do e.push_back(he), he = he->next;
    while (he != face->he0);
    const int n = static_cast<int>(e.size());
    Vertex* v0 = e[0]->head();
    // This face keeps (v0, v1, v2); each next triangle of the fan takes one more edge of the rim.
    HalfEdge* diagonal = newEdge(v0, face);
    e[1]->next = e[2], e[2]->prev = e[1], e[2]->next = diagonal, diagonal->prev = e[2];
    diagonal->next = e[1], e[1]->prev = diagonal;
    face->he0 = diagonal;
    face->computeNormalAndCentroid(minArea);
    // For a pentagon k is 2 and 3: the first new triangle is (v0, v2, v3) with a fresh diagonal as
    // out, the last is (v0, v3, v4) and closes with the old edge e[0]. Rim edges keep their
    // opposites, so neighbours find the new face through them.
    for (int k = 2; k <= n - 2; ++k) {
        facePool.push_back(std::make_unique<Face>());
        Face* t = facePool.back().get();
        HalfEdge* in = newEdge(e[k]->head(), t);
        in->setOpposite(diagonal);
        HalfEdge* out = k == n - 2 ? e[0] : newEdge(v0, t);
        in->next = e[k + 1], e[k + 1]->prev = in, e[k + 1]->next = out, out->prev = e[k + 1];
        out->next = in, in->prev = out;
        e[k + 1]->face = out->face = t;
        t->he0 = out;
        t->computeNormalAndCentroid(minArea);
        newFaces.push_back(t);
        diagonal = out;
    }
}

void ConvexHull3D::triangulate() {
    const float minArea = 1000 * charLength * DOUBLE_PREC;
    // New triangles are gathered aside because appending to faces during the loop over it would
    // invalidate the iteration.
    newFaces.clear();
    for (Face* face : faces)
        if (face->mark == Face::VISIBLE) triangulateFace(face, minArea);
    for (Face* face : newFaces) faces.push_back(face);
    for (Face* face : faces) face->checkConsistency();
    newFaces.clear();
}

bool ConvexHull3D::checkFaceConvexity(const Face* face, float tol) const {
    const HalfEdge* he = face->he0;
    do {
        const Face* opp = he->oppositeFace();
        if (!opp || oppFaceDistance(he) > tol || oppFaceDistance(he->opposite) > tol) return false;
        // Two successive edges against the same face mean a vertex with only two faces, the case
        // connectHalfEdges folds away while merging.
        if (he->next->oppositeFace() == opp) return false;
        he = he->next;
    } while (he != face->he0);
    return true;
}

bool ConvexHull3D::check(float tol) const {
    for (const Face* face : faces)
        if (face->mark == Face::VISIBLE && !checkFaceConvexity(face, tol)) return false;
    // All input points are tested, with ten times the slack allowed between neighbouring faces.
    for (int i = 0; i < numPoints; ++i)
        for (const Face* face : faces)
            if (face->mark == Face::VISIBLE && face->distanceToPlane(pointBuffer[i]->pnt) > 10 * tol)
                return false;
    return true;
}

}  // namespace Tarnwick

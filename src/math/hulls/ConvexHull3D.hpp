#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/values/Vector3.hpp"
#include "math/hulls/HullParts.hpp"

namespace Tarnwick {

/// The convex hull of points in space, built by adding the furthest outside point again and again
/// and merging faces that are not convex, within a distance tolerance drawn from the input's extent.
/// Faces come out as lists of vertex indices. Bad input raises std::invalid_argument.
class ConvexHull3D {
public:
    static constexpr int CLOCKWISE = 1;
    static constexpr int INDEXED_FROM_ONE = 2;
    static constexpr int INDEXED_FROM_ZERO = 4;
    static constexpr int POINT_RELATIVE = 8;
    static constexpr float AUTOMATIC_TOLERANCE = -1;
    static constexpr float DOUBLE_PREC = 1.1920929e-07f;
    static constexpr int NONCONVEX_WRT_LARGER_FACE = 1;
    static constexpr int NONCONVEX = 2;

    ConvexHull3D() = default;
    explicit ConvexHull3D(std::span<const engine::Vector3> points) { build(points); }

    void build(std::span<const engine::Vector3> points) { build(points, static_cast<int>(points.size())); }
    void build(std::span<const engine::Vector3> points, int nump);
    bool getDebug() const { return debug; }
    void setDebug(bool enable) { debug = enable; }
    float getDistanceTolerance() const { return tolerance; }
    void setExplicitDistanceTolerance(float tol) { explicitTolerance = tol; }
    float getExplicitDistanceTolerance() const { return explicitTolerance; }
    /// Splits every face of four or more vertices into a fan of triangles.
    void triangulate();
    int getNumVertices() const { return numVertices; }
    std::vector<engine::Vector3> getVertices() const;
    int getVertices(std::span<float> coords) const;
    std::vector<int> getVertexPointIndices() const;
    int getNumFaces() const { return static_cast<int>(faces.size()); }
    std::vector<std::vector<int>> getFaces(int indexFlags = 0) const;
    bool check() const { return check(tolerance); }
    bool check(float tol) const;

    int findIndex = -1;  // with `debug` on, the claims and discards of this input point are logged

private:
    using Vertex = hull::Vertex;
    using Face = hull::Face;
    using HalfEdge = hull::HalfEdge;

    void initBuffers(int nump);
    void computeMaxAndMin();
    void createInitialSimplex();
    Vertex* farthestFromLine(Vertex* v0, Vertex* v1, engine::Vector3& normal) const;
    void makeSimplexFaces(std::array<Vertex*, 4> v);
    void claimInitialPoints(std::span<Face* const> simplex);
    Face* createTriangle(Vertex* v0, Vertex* v1, Vertex* v2, float minArea = 0);
    HalfEdge* newEdge(Vertex* v, Face* f);
    void addPointToFace(Vertex* vtx, Face* face);
    void removePointFromFace(Vertex* vtx, Face* face);
    Vertex* removeAllPointsFromFace(Face* face);
    void deleteFacePoints(Face* face, Face* absorbingFace);
    Vertex* nextPointToAdd();
    void addPointToHull(Vertex* eyeVtx);
    void calculateHorizon(engine::Vector3 eyePnt, HalfEdge* edge0, Face* face);
    HalfEdge* addAdjoiningFace(Vertex* eyeVtx, HalfEdge* he);
    void addNewFaces(Vertex* eyeVtx);
    bool doAdjacentMerge(Face* face, int mergeType);
    bool mergeCandidate(Face* face, HalfEdge* hedge, int mergeType, bool& convex) const;
    float oppFaceDistance(const HalfEdge* he) const;
    int mergeAdjacentFace(Face* face, HalfEdge* hedgeAdj);
    Face* connectHalfEdges(Face* face, HalfEdge* hedgePrev, HalfEdge* hedge);
    void resolveUnclaimedPoints();
    void reindexFacesAndVertices();
    void triangulateFace(Face* face, float minArea);
    bool checkFaceConvexity(const Face* face, float tol) const;
    void log(const std::string& line) const;

    bool debug = false;
    float charLength = 0;
    float explicitTolerance = AUTOMATIC_TOLERANCE;
    float tolerance = 0;
    std::vector<std::unique_ptr<Vertex>> pointBuffer;
    std::vector<int> vertexPointIndices;
    int numPoints = 0, numVertices = 0;
    std::vector<Face*> faces;
    std::vector<Face*> newFaces;
    std::vector<HalfEdge*> horizon;
    hull::VertexList claimed, unclaimed;
    std::array<Face*, 3> discardedFaces{};
    std::array<Vertex*, 3> maxVtxs{}, minVtxs{};
    // Every face and half-edge of the current build lives here until the next build.
    std::vector<std::unique_ptr<Face>> facePool;
    std::vector<std::unique_ptr<HalfEdge>> edgePool;
};

}  // namespace Tarnwick

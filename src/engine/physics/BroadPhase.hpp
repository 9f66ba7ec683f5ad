#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// Finds the pairs of boxes on the play plane (x and z) that overlap and whose layers meet, from a
/// uniform grid rebuilt on every pass. Buckets are kept per cell and per layer, so a layer that
/// does not meet itself (a swarm of bullets) costs nothing against itself. Boxes far larger than
/// a cell are tested against all others instead. Nothing is allocated once the buffers are warm.
class BroadPhase {
public:
    struct Box {
        float minX, minZ, maxX, maxZ;
        int layer;  // 0 to 31
    };
    struct Pair {
        std::uint32_t first, second;  // indices into the boxes given
    };

    /// `meets[a]` has bit b set when layer a meets layer b (and so b meets a).
    void findPairs(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                   std::vector<Pair>& out);

    float cellSize() const { return cell_; }

private:
    struct Range {
        int x0, z0, x1, z1;
    };
    void chooseGrid(const std::vector<Box>& boxes);
    void mapLayers(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets);
    void fillBuckets(const std::vector<Box>& boxes);
    void pairsInGrid(const std::vector<Box>& boxes, std::vector<Pair>& out) const;
    void pairsOfLarge(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                      std::vector<Pair>& out) const;
    void pairsInCell(const std::vector<Box>& boxes, std::uint32_t i, int x, int z,
                     std::vector<Pair>& out) const;
    Range rangeOf(const Box& box) const;
    int cellX(float x) const;
    int cellZ(float z) const;
    std::size_t bucket(int x, int z, int slot) const;

    float cell_ = 1, inverseCell_ = 1, originX_ = 0, originZ_ = 0;
    int columns_ = 0, rows_ = 0, slots_ = 0;
    std::array<int, 32> slotOfLayer_{};
    std::array<std::uint32_t, 32> slotsMet_{};  // per slot: the slots it looks into (bit per slot)
    std::vector<std::uint8_t> kind_;            // per box: 0 skipped, 1 in the grid, 2 large
    std::vector<std::uint32_t> large_;
    std::vector<std::uint32_t> starts_;   // per bucket, then one past the end
    std::vector<std::uint32_t> members_;  // box indices by bucket
};

}  // namespace engine

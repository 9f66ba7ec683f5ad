#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// Finds the pairs of boxes on the play plane (x and z) that overlap and whose layers meet, from a
/// uniform grid rebuilt on every pass. Only boxes that some layer looks for go into the grid, each
/// in the cell of its lower corner and per layer, and a box looks only into the layers it meets:
/// of two layers that meet, the smaller looks into the larger, and a swarm of bullets that do not
/// meet each other is never looked into by itself. Boxes far
/// larger than a cell are tested against all others instead. Nothing is allocated once warm.
class BroadPhase {
public:
    struct Box {
        float minX, minZ, maxX, maxZ;
        int layer;  // 0 to 31
    };
    struct Pair {
        std::uint32_t first, second;  // indices into the boxes given
    };

    /// `meets[a]` has bit b set when layer a meets layer b (and so b meets a). `layersKept` says
    /// that the boxes are those of the last pass, each on the same layer or none as then, and
    /// finite as then: the pass does not sort them by layer again.
    void findPairs(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                   std::vector<Pair>& out, bool layersKept = false);

    float cellSize() const { return cell_; }

private:
    enum class Kind : std::uint8_t { skipped, looking, gridded, large };
    struct Cells {
        int x0, z0, x1, z1;
    };
    /// What the boxes of one layer add up to.
    struct Layer {
        std::uint32_t count;
        float sizes;  // the sum of each box's larger side
        float minX, minZ, maxX, maxZ;
    };
    /// A box of the grid as the look into it reads it: in the order of the buckets, beside its index.
    struct Member {
        float minX, minZ, maxX, maxZ;
        std::uint32_t index;
    };
    bool mapLayers(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                   bool layersKept);
    /// Marks each box usable or skipped and counts them by layer, the skipped last.
    std::array<std::uint32_t, 33> countLayers(const std::vector<Box>& boxes);
    void chooseGrid();
    void fillGrid(const std::vector<Box>& boxes);
    void lookInGrid(const Box& a, std::uint32_t i);
    void pairsOfLarge(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets);
    int cellX(float x) const;
    int cellZ(float z) const;
    std::size_t bucket(int slot, int x, int z) const {
        return (static_cast<std::size_t>(slot) * rows_ + z) * columns_ + x;
    }
    /// Room for `more` pairs past those found.
    Pair* room(std::size_t more) {
        if (out_->size() < found_ + more) grow(found_ + more);
        return out_->data() + found_;
    }
    void grow(std::size_t need);

    float cell_ = 1, inverseCell_ = 1, originX_ = 0, originZ_ = 0;
    int columns_ = 0, rows_ = 0, slots_ = 0;
    std::uint32_t wanted_ = 0;                    // layers that some layer looks for
    std::array<int, 32> slotOfLayer_{};           // a slot in the grid per wanted layer
    std::array<std::uint32_t, 32> looks_{};       // per layer: the layers it looks into
    std::array<Layer, 32> layers_{};              // per layer, of its usable boxes
    std::array<float, 32> widest_{}, deepest_{};  // per slot: the largest box size in the grid
    // What the layers were last summed from, and how many passes ago.
    static constexpr int passesBetweenSums = 8;
    std::array<std::uint32_t, 33> counted_{};
    std::array<std::uint32_t, 32> meets_{};
    int passesSinceSums_ = passesBetweenSums;
    std::vector<Kind> kind_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint32_t> bucketOf_;  // per gridded box
    std::vector<std::uint32_t> starts_;    // per bucket, then one past the end
    std::vector<Member> members_;          // by bucket
    std::vector<Pair>* out_ = nullptr;     // the pairs of this pass: `found_` of them so far
    std::size_t found_ = 0;
};

}  // namespace engine

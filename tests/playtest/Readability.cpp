/*
 * Judges whether enemies stand out from the ground, by colour alone. Each model's meshes are
 * boiled down to a palette of colours weighted by upward-facing area, and the colours are compared
 * in Lab space, where distance roughly follows what the eye sees. One set of functions gathers
 * enemies and terrain scenery from the loaded content, and another applies the limits below to
 * those palettes. The limits serve both the fault list and the margins, so the two reports agree
 * on what is measured.
 */
#include "Readability.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "TerrainSheet.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/terrain/TerrainFeature.hpp"

namespace playtest {

namespace {
// Scenery: no colour that covers a noticeable part of a model is louder than this.
constexpr float sceneryChroma = 40;
// Smaller swatches are left out both when scenery is tested for loudness and when actors are
// compared with it, so a tiny bright detail on a tile breaks no rule.
constexpr float noticeableShare = 0.05f;
// Actors: at least this much of what the camera sees of them is vivid.
constexpr float vividChroma = 45;
// Summed over all vivid swatches: two of 0.15 each pass together, though neither would alone.
constexpr float vividShare = 0.25f;
// Actors: at most this much of them is within a glance of some colour of the scenery.
constexpr float sameColour = 20;
constexpr float sceneryShare = 0.35f;

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The straight piece replaces the cube root near zero, where that grows too steep; both give about
// 0.207 at the joint, so there is no jump.
float labCurve(float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; }

/// Adds `share` to the swatch of `colour`, merging colours that are the same to the eye.
void addTo(Palette& palette, engine::Color colour, float share) {
    colour.a = 1;
    // The first swatch close enough takes the share and keeps its own colour, so near-identical
    // shades do not split into slivers that each fall below `noticeableShare`.
    for (Swatch& swatch : palette)
        if (colourDistance(swatch.colour, colour) < 1) {
            swatch.share += share;
            return;
        }
    palette.push_back({colour, share});
}

void addMesh(Palette& palette, const engine::Mesh& mesh, const engine::Matrix4x4& toRoot) {
    const auto& corners = mesh.vertices();
    const auto& colours = mesh.colors();
    const auto& triangles = mesh.triangles();
    // Adding 2 to `i`, not subtracting it from the unsigned size, keeps an empty list from
    // wrapping around; leftover indices that form no whole triangle are skipped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const engine::Vector3 a = toRoot.multiplyPoint3x4(corners[triangles[i]]);
        const engine::Vector3 b = toRoot.multiplyPoint3x4(corners[triangles[i + 1]]);
        const engine::Vector3 c = toRoot.multiplyPoint3x4(corners[triangles[i + 2]]);
        // Half the cross product's upward part: the face's area as seen from straight above.
        const float skyward = engine::Vector3::cross(b - a, c - a).y * 0.5f;
        // Winding decides the sign: corners (0,0,0), (0,0,2), (2,0,0) give +2, and swapping the
        // last two gives -2, a face seen from below. Edge-on faces give 0. No face hides another
        // here, so two stacked upward faces both add their area.
        if (skyward <= 0) continue;
        // The first corner's colour stands for the whole face, and a mesh without vertex colours
        // counts as white.
        addTo(palette, colours.empty() ? engine::Color::white() : colours[triangles[i]], skyward);
    }
}

Palette normalised(Palette palette) {
    float total = 0;
    for (const Swatch& swatch : palette) total += swatch.share;
    // Nothing faces up, so there is nothing to divide by; `checkActor` reports the empty palette
    // as its own fault.
    if (total <= 0) return {};
    // Areas of 6, 3 and 1 become 0.6, 0.3 and 0.1, which makes shares comparable between models of
    // any size.
    for (Swatch& swatch : palette) swatch.share /= total;
    std::ranges::sort(palette, [](const Swatch& x, const Swatch& y) { return x.share > y.share; });
    return palette;
}

std::string hex(engine::Color c) {
    const engine::Color32 bytes(c);
    // Room for the `#`, six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", bytes.r, bytes.g, bytes.b);
    return text;
}

std::string percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }

void checkScenery(const Terrain& terrain, std::vector<std::string>& faults) {
    for (const Readable& model : terrain.scenery)
        for (const Swatch& swatch : model.palette)
            if (swatch.share >= noticeableShare && chromaOf(swatch.colour) > sceneryChroma)
                faults.push_back(terrain.name + ": " + model.name + " is loud: " + hex(swatch.colour) +
                                 " over " + percent(swatch.share) + " of it");
}

// The vivid threshold of 45 sits above the 40 allowed to scenery, so a colour at scenery's limit
// never counts as vivid for an actor.
float vividPart(const Palette& palette) {
    float share = 0;
    for (const Swatch& swatch : palette)
        if (chromaOf(swatch.colour) >= vividChroma) share += swatch.share;
    return share;
}

/// The part of the actor within a glance of some noticeable colour of the terrain's scenery.
float partInSceneryColours(const Palette& actor, const Terrain& terrain) {
    std::vector<engine::Color> scenery;
    for (const Readable& model : terrain.scenery)
        for (const Swatch& swatch : model.palette)
            if (swatch.share >= noticeableShare) scenery.push_back(swatch.colour);
    float share = 0;
    // Each actor swatch counts once however many scenery colours it resembles, so the sum stays a
    // share of the actor. With swatches of 0.5, 0.3 and 0.2 of which the first and last have a
    // match, the result is 0.7, over the limit.
    for (const Swatch& swatch : actor)
        if (std::ranges::any_of(
                scenery, [&](engine::Color c) { return colourDistance(c, swatch.colour) < sameColour; }))
            share += swatch.share;
    return share;
}

void checkActor(const Readable& actor, const std::vector<Terrain>& terrains,
                std::vector<std::string>& faults) {
    // Leaves early, since an empty palette would also be called dull with 0 % vivid.
    if (actor.palette.empty()) return faults.push_back(actor.name + " shows nothing from above");
    if (const float vivid = vividPart(actor.palette); vivid < vividShare)
        faults.push_back(actor.name + " is dull: " + percent(vivid) + " of it is vivid, below " +
                         percent(vividShare));
    // Every terrain is tested separately, so one actor can add a line for each terrain it blends
    // into.
    for (const Terrain& terrain : terrains)
        if (const float share = partInSceneryColours(actor.palette, terrain); share > sceneryShare)
            faults.push_back(actor.name + " wears the scenery's colours over " + terrain.name + ": " +
                             percent(share) + " of it, above " + percent(sceneryShare));
}

Readable readable(const engine::SceneObject& root) { return {root.name(), paletteOf(root)}; }
}  // namespace

Lab labOf(engine::Color colour) {
    const float r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
    // Dividing by these two sums scales white to 1 on every axis (the middle row already adds up
    // to 1), so white and greys land at `a` and `b` near 0.
    const float x = labCurve((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = labCurve(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = labCurve((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

float chromaOf(engine::Color colour) {
    const Lab lab = labOf(colour);
    return std::hypot(lab.a, lab.b);
}

float colourDistance(engine::Color a, engine::Color b) {
    const Lab x = labOf(a), y = labOf(b);
    // Lightness counts here but not in `chromaOf`: two greys 10 apart in `l` have almost no
    // chroma, yet a distance of 10.
    return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

Palette paletteOf(const engine::SceneObject& root) {
    std::vector<engine::MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers);
    // Cancels the root's own placement, so up is the root's local y axis, and turning or moving
    // the whole model does not change its palette.
    const engine::Matrix4x4 fromWorld = root.transform().worldToLocal();
    Palette palette;
    for (const engine::MeshRenderer* renderer : renderers)
        if (renderer->enabled() && renderer->mesh)
            addMesh(palette, *renderer->mesh, fromWorld * renderer->transform().localToWorld());
    return normalised(std::move(palette));
}

std::vector<std::string> readabilityFaults(const std::vector<Readable>& actors,
                                           const std::vector<Terrain>& terrains) {
    std::vector<std::string> faults;
    // Scenery faults come first, then those of the actors; an empty list means that no rule was
    // broken.
    for (const Terrain& terrain : terrains) checkScenery(terrain, faults);
    for (const Readable& actor : actors) checkActor(actor, terrains, faults);
    return faults;
}

std::vector<engine::SceneObject*> enemyTemplates(engine::World& world) {
    const zorbly::ObjectFactory* factory = zorbly::ObjectFactory::instance();
    // The stand-in for a kind the content lacks shows only when something else is already wrong.
    const engine::SceneObject* standIn = factory ? factory->defaultNullEnemy.get() : nullptr;
    std::vector<engine::SceneObject*> enemies;
    for (const std::string& path : world.content().list("enemies")) {
        if (path.find("/base/") != std::string::npos) continue;  // the shapes that the kinds extend
        // Content that resolves to something other than a scene object becomes null here and is
        // passed over below.
        auto* root = dynamic_cast<engine::SceneObject*>(world.content().resolve(path));
        if (root && root != standIn && root->getComponent<zorbly::EnemyController>()) enemies.push_back(root);
    }
    // Sorting by name frees the order of the reports from the order in which the content lists its
    // paths.
    std::ranges::sort(enemies, {}, [](const engine::SceneObject* e) { return e->name(); });
    return enemies;
}

std::vector<Terrain> terrainScenery(engine::World& world) {
    zorbly::ObjectFactory* factory = zorbly::ObjectFactory::instance();
    if (!factory) return {};
    std::vector<Terrain> terrains;
    for (const std::string& table : terrainTables(world)) {
        Terrain terrain{table, {}};
        const auto* tiles = zorbly::LootDropTableController::instance().allLootInTable(table);
        // A null table yields a terrain without scenery, which still gets its line in the margins;
        // keys without a template are skipped.
        for (const std::string& key : tiles ? *tiles : std::vector<std::string>{})
            if (const engine::SceneObject* tile = factory->templateWithName(key, false))
                terrain.scenery.push_back(readable(*tile));
        terrains.push_back(std::move(terrain));
    }
    // Features that no tile places itself fill the tiles' spots: they count on every terrain.
    Terrain loose{"every terrain", {}};
    // These features form an entry of their own, so an actor's share in their colours is tested
    // against the limit by itself and not added to its share in a tile table's colours.
    for (const std::string& path : world.content().list("world/features"))
        if (auto* feature = dynamic_cast<engine::SceneObject*>(world.content().resolve(path));
            feature && feature->getComponent<zorbly::TerrainFeature>())
            loose.scenery.push_back(readable(*feature));
    terrains.push_back(std::move(loose));
    return terrains;
}

std::vector<std::string> readabilityMargins(const std::vector<Readable>& actors,
                                            const std::vector<Terrain>& terrains) {
    std::vector<std::string> lines;
    for (const Terrain& terrain : terrains) {
        float loudest = 0;
        for (const Readable& model : terrain.scenery)
            for (const Swatch& swatch : model.palette)
                if (swatch.share >= noticeableShare) loudest = std::max(loudest, chromaOf(swatch.colour));
        const Readable* closest = nullptr;
        float closeShare = 0;
        // The first actor is taken even at a share of 0, so `none` appears only when there are no
        // actors; on a tie the earlier one stays.
        for (const Readable& actor : actors)
            if (const float share = partInSceneryColours(actor.palette, terrain);
                !closest || share > closeShare)
                closest = &actor, closeShare = share;
        lines.push_back(terrain.name + ": loudest scenery chroma " + std::to_string(std::lround(loudest)) +
                        " (at most " + std::to_string(std::lround(sceneryChroma)) + "), most alike enemy " +
                        (closest ? closest->name : "none") + " " + percent(closeShare) +
                        " in its colours (at most " + percent(sceneryShare) + ")");
    }
    const Readable* dullest = nullptr;
    for (const Readable& actor : actors)
        if (!dullest || vividPart(actor.palette) < vividPart(dullest->palette)) dullest = &actor;
    if (dullest)
        lines.push_back("dullest enemy " + dullest->name + ": " + percent(vividPart(dullest->palette)) +
                        " vivid (at least " + percent(vividShare) + ")");
    return lines;
}

std::vector<std::string> readabilityMargins(engine::World& world) {
    std::vector<Readable> actors;
    // Palettes are built once per enemy up front, as each is then compared with every terrain.
    for (const engine::SceneObject* enemy : enemyTemplates(world)) actors.push_back(readable(*enemy));
    return readabilityMargins(actors, terrainScenery(world));
}

std::vector<std::string> readabilityFaults(engine::World& world) {
    std::vector<Readable> actors;
    for (const engine::SceneObject* enemy : enemyTemplates(world)) actors.push_back(readable(*enemy));
    return readabilityFaults(actors, terrainScenery(world));
}

}  // namespace playtest

/*
 * Keeps the list of controls asked for since the last begin, tests the pointer against it and
 * draws it. Input and controls meet through shared state: the pointer and key handlers only record
 * a click, typed text or erasures, and the next matching button or textField call consumes them
 * and reports the result. Within a frame begin comes first, because it empties the list and puts
 * the column back at the top.
 */
#include "engine/ui/DebugOverlay.hpp"

#include <algorithm>

#include "engine/platform/Screen.hpp"
#include "engine/render/UIBatch.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/UIMesh.hpp"
#include "engine/ui/UISystem.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine::ui {

namespace {
const PerWorld<DebugOverlay> overlays;
constexpr float pad = 6, gap = 4, fieldWidth = 240;

TextSettings settingsFor(float size, Vector2 extents) {
    TextSettings settings;
    settings.fontSize = size;
    settings.wrap = false;
    settings.richText = false;
    settings.alignment = TextAnchor::middleLeft;
    settings.extents = extents;
    return settings;
}
}  // namespace

DebugOverlay& DebugOverlay::current() { return overlays.get(); }

void DebugOverlay::begin() {
    UISystem::of(World::current());  // which draws it
    controls_.clear();
    // Stamps the list with its frame, so isShowing turns false, and draw does nothing, in a later
    // frame that does not call begin.
    frame_ = World::current().frameIndex();
    cursorY_ = static_cast<float>(Screen::current().height) - margin.y;
}

bool DebugOverlay::isShowing() const { return frame_ == World::current().frameIndex() && !controls_.empty(); }

Rect DebugOverlay::nextArea(std::string_view text) {
    const TextLayout measured = layoutText(text.empty() ? " " : text, settingsFor(textSize, {}));
    // At text size 22 a box is 22 * 1.3 + 12 = 40.6 pixels high, and the cursor drops 44.6 with
    // the gap. Screen y grows upwards, so the area starts at its bottom edge.
    const float height = textSize * 1.3f + 2 * pad;
    const Rect area(margin.x, cursorY_ - height, measured.size.x + 2 * pad, height);
    cursorY_ -= height + gap;
    return area;
}

void DebugOverlay::label(std::string_view text) {
    controls_.push_back({std::string(text), std::string(text), nextArea(text), Control::label});
}

void DebugOverlay::label(std::string_view text, Rect area, const LabelStyle& style) {
    controls_.push_back({std::string(text), std::string(text), area, Control::label, style});
}

bool DebugOverlay::button(std::string_view text) {
    controls_.push_back({std::string(text), std::string(text), nextArea(text), Control::button});
    // The click waits from pointerUp until a button with this text is asked for, and is cleared so
    // that it answers once. The text is the identity: of two buttons with the same text, the first
    // asked for takes the click.
    if (clicked_ != text) return false;
    clicked_.clear();
    return true;
}

bool DebugOverlay::textField(std::string_view id, std::string& text) {
    bool changed = false;
    if (focused_ == id) {
        // Erasures go before typed text because backspace only counts one when no typed text is
        // pending. With "cat", one erasure and then "b" typed, the result is "cab".
        for (; erase_ > 0 && !text.empty(); --erase_) {
            std::size_t cut = text.size() - 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so for the two bytes C3 A9
            // the cut steps back to C3 and both go.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;  // a whole character
            text.erase(cut);
            changed = true;
        }
        // Erasures left over once the text is empty are dropped, or they would eat text that
        // arrives later.
        erase_ = 0;
        changed = changed || !typed_.empty();
        text += std::exchange(typed_, {});
    }
    // The caret is only in the shown copy, never in the caller's text.
    const std::string shown = focused_ == id ? text + "|" : text;
    Rect area = nextArea(shown);
    area.width = std::max(area.width, fieldWidth);
    controls_.push_back({std::string(id), shown, area, Control::field});
    return changed;
}

const DebugOverlay::Control* DebugOverlay::controlAt(Vector2 screenPoint) const {
    for (const Control& c : controls_)
        if (c.area.contains(screenPoint)) return &c;
    return nullptr;
}

bool DebugOverlay::pointerDown(Vector2 screenPoint) {
    const Control* hit = controlAt(screenPoint);
    // The id is copied, not the control's address, because begin may clear and refill the list
    // between press and release.
    pressed_ = hit ? hit->id : std::string();
    if (!hit || hit->kind != Control::field)
        focused_.clear();
    else if (focused_ != hit->id)
        focused_ = hit->id, typed_.clear(), erase_ = 0;
    return hit != nullptr;
}

bool DebugOverlay::pointerUp(Vector2 screenPoint) {
    const Control* hit = controlAt(screenPoint);
    // A click needs press and release on the same button, so dragging off it before letting go
    // does nothing. The return value still tells of any control under the release.
    if (hit && hit->kind == Control::button && hit->id == pressed_) clicked_ = hit->id;
    pressed_.clear();
    return hit != nullptr;
}

void DebugOverlay::typeText(std::string_view text) {
    if (!focused_.empty()) typed_ += text;
}

void DebugOverlay::backspace() {
    if (focused_.empty()) return;
    if (typed_.empty())
        ++erase_;
    else
        typed_.pop_back();
}

void DebugOverlay::submit() { focused_.clear(); }

void DebugOverlay::draw(UIBatch& batch) {
    if (!isShowing()) return;
    batch.beginScreen();
    batch.setClip(std::nullopt);
    UIMesh mesh;
    // Both buffers live outside the loop and are cleared for each control, so their storage can be
    // reused.
    std::vector<UIBatch::Vertex> vertices;
    for (const Control& c : controls_) {
        const bool lit = c.kind == Control::button && c.id == pressed_;
        const LabelStyle look = c.style.value_or(LabelStyle{ink, background, textSize});
        batch.quad(nullptr, c.area, Rect(0, 0, 1, 1),
                   Color32(c.kind == Control::button ? (lit ? ink : accent) : look.background));
        mesh.clear();
        const Rect inner(c.area.x + pad, c.area.y, c.area.width - 2 * pad, c.area.height);
        GlyphAtlas::current().addGlyphs(mesh, layoutText(c.text, settingsFor(look.textSize, inner.size())),
                                        inner.min(), 1, Color32(lit ? Color(0, 0, 0, 1) : look.ink),
                                        Color(1, 1, 1, 1));
        vertices.clear();
        for (const UIVertex& v : mesh.vertices) vertices.push_back({v.position, v.colour, v.uv});
        batch.add(mesh.texture, vertices, mesh.indices);
    }
}

}  // namespace engine::ui

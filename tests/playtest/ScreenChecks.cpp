// The kinds of layout fault the walk looks for on every screen.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "LayoutFaults.hpp"
#include "NavigationCheck.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/MeshEffects.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/RightToLeft.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "engine/values/Utf8.hpp"
#include "game/GameController.hpp"
#include "game/boot/LogoMover.hpp"
#include "input/TouchEventCollector.hpp"
#include "ui/labels/ScoreLabels.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "world/enemies/EnemyController.hpp"

namespace playtest {

namespace {
// Pixels two rectangles may share before they overlap, or an edge may pass another: anti-aliased
// edges and rounding.
constexpr float overlapSlack = 2;
// The smallest size best fit may shrink a text to, in units of the reference canvas (1334 high):
// 14 pixels of a phone held upright at 540 by 960, about the size of a phone's own small print.
constexpr float readableFloor = 20;
constexpr float referenceHeight = 1334;
// A screen is sparse when what it shows leaves so much of its height empty above or below.
constexpr float sparseShare = 0.45f;
// A picture over so much of the screen is its backdrop, not what it shows.
constexpr float backdropShare = 0.8f;
// A screen's own back button keeps to a band this share of the screen's height at its top or its
// foot, where a player looks for the way out.
constexpr float backBand = 0.15f;
// The contrast a text must have with most of what lies behind it: below 2 to 1, white words on a
// light field, the eye has to hunt for them. The worst fifth of its background may do worse (a
// cloud passing under a corner).
constexpr float leastContrast = 2;
constexpr float worstShare = 0.2f;
constexpr float contrastSamples = 400;  // pixels looked at behind each text, at most about
// How near a word or an icon must stand to a number to say what it counts, in the number's heights.
constexpr float captionReach = 1.5f;
// A text this dark (relative luminance) reads by itself on a light ground, needing no ring.
constexpr float darkText = 0.25f;
// An outline or shadow this opaque rings the glyphs with a colour of its own that they read by.
constexpr float strongRing = 0.5f;

/// Shown: active, and not faded out by a group above it.
bool shown(const engine::SceneObject& object) {
    return object.isActiveInHierarchy() && engine::ui::CanvasGroup::alphaAt(object) > 0.01f;
}

template <class T>
std::vector<T*> shownOf(const LaidOutScreen& screen) {
    std::vector<T*> all, found;
    for (const engine::SceneObject* panel : screen.panels) panel->getComponentsInChildren(all);
    for (T* item : all)
        if (item->enabled() && shown(item->sceneObject())) found.push_back(item);
    return found;
}

/// Its rectangle on the screen, in pixels from the bottom left.
engine::Rect screenRect(const engine::ui::RectTransform& rect) {
    const auto corners = rect.worldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const engine::Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x), xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y), yMax = std::max(yMax, corner.y);
    }
    return engine::Rect::minMaxRect(xMin, yMin, xMax, yMax);
}

bool within(const engine::SceneObject& inner, const engine::SceneObject& outer) {
    for (const engine::Transform* at = &inner.transform(); at; at = at->parent())
        if (&at->sceneObject() == &outer) return true;
    return false;
}

/// The part of the screen the interface must keep to: the safe area, else the whole screen.
engine::Rect safeArea() {
    const engine::Screen& screen = engine::Screen::current();
    return screen.safeArea.value_or(
        engine::Rect(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - overlapSlack && inner.xMax() <= outer.xMax() + overlapSlack &&
           inner.yMin() >= outer.yMin() - overlapSlack && inner.yMax() <= outer.yMax() + overlapSlack;
}

std::string describe(const engine::Rect& rect) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", rect.xMin(), rect.yMin(), rect.xMax(),
                  rect.yMax());
    return text;
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\n") == std::string_view::npos; }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// The text's lines as it shows them, " / " between.
std::string shownLines(const engine::ui::Text& label) {
    const std::vector<std::uint32_t> starts = label.lineStarts();
    std::string lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : label.text.size();
        std::string line = label.text.substr(starts[i], end - starts[i]);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
        lines += (i ? " / " : "") + quoted(line);
    }
    return lines;
}

/// Where a text's lines show, on the screen: the block as laid out, placed in its rectangle.
engine::Rect inkRect(const engine::ui::Text& label) {
    const engine::ui::TextLayout& laid = label.layout();
    const engine::Rect local = label.rectTransform().rect();
    const engine::Rect shown = screenRect(label.rectTransform());
    const float sx = local.width != 0 ? shown.width / local.width : 1;
    const float sy = local.height != 0 ? shown.height / local.height : 1;
    if (laid.lines.empty()) return {shown.center(), {0, 0}};
    const int column = static_cast<int>(label.alignment) % 3;
    float xMin = 1e30f, xMax = -1e30f;
    for (const engine::ui::TextLine& line : laid.lines) {
        const float x = (local.width - line.width) * static_cast<float>(column) * 0.5f;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x + line.width);
    }
    const float top = laid.lines.front().top;
    const float bottom = laid.lines.back().top - laid.lines.back().height;
    return engine::Rect::minMaxRect(shown.xMin() + xMin * sx, shown.yMin() + bottom * sy,
                                    shown.xMin() + xMax * sx, shown.yMin() + top * sy);
}

bool katakana(char32_t c) {
    return (c >= U'\u30a1' && c <= U'\u30fa') || c == U'\u30fc' || (c >= U'\uff66' && c <= U'\uff9f');
}
bool digit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uff10' && c <= U'\uff19'); }
bool japanese(char32_t c) { return (c >= U'\u3040' && c <= U'\u9fff') || (c >= U'\uff00' && c <= U'\uffef'); }

/// A line of Japanese that starts inside a word, where the rules of line breaking would let it: a
/// word in katakana cut in two ("ゴール" / "ド"), a number parted from its counter ("3" / "分"), or
/// a phrase cut where no word of the dictionary begins, or before the kana that end the word before
/// ("ごほう" / "び", "ご" / "ほうび"); and a last line that holds one character alone.
bool cutsJapaneseWord(const engine::ui::Text& label) {
    const std::u32string whole = engine::toUtf32(label.text);
    std::vector<bool> phrases;
    engine::ui::japanesePhraseStarts(whole, phrases);
    const std::vector<std::uint32_t> starts = label.lineStarts();
    // A last line of one character of Japanese, left alone under the rest ("ごほう" / "び").
    if (starts.size() > 1 && starts.back() < label.text.size()) {
        std::u32string last = engine::toUtf32(std::string_view(label.text).substr(starts.back()));
        while (!last.empty() && (last.back() == U' ' || last.back() == U'\n')) last.pop_back();
        if (last.size() == 1 && japanese(last.front())) return true;
    }
    for (const std::uint32_t start : starts) {
        if (start == 0 || start >= label.text.size()) continue;
        const std::size_t at = engine::toUtf32(std::string_view(label.text).substr(0, start)).size();
        if (at == 0 || at >= whole.size()) continue;
        const char32_t before = whole[at - 1], after = whole[at];
        if ((katakana(before) && katakana(after)) || (digit(before) && japanese(after)) || !phrases[at])
            return true;
    }
    return false;
}

/// A line that ends inside a word: the layout had to cut a word wider than its rectangle, or cut a
/// Japanese word where its breaking rules allow a line to start.
void checkWordBreaks(const LaidOutScreen& screen, FaultList& faults) {
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen))
        if (!label->text.empty() && (label->layout().wordsBroken || cutsJapaneseWord(*label)))
            faults.add(label->sceneObject(), "word-break",
                       quoted(label->text) + " is cut inside a word: " + shownLines(*label));
}

/// The text at the size it is drawn, every line of it, in its rectangle.
engine::ui::TextLayout wholeLayout(const engine::ui::Text& label) {
    engine::ui::TextSettings settings;
    settings.font = label.font.get();
    settings.fontSize = label.fontSizeUsed();
    settings.richSizeScale = settings.fontSize / std::max(static_cast<float>(label.fontSize), 1.0f);
    settings.lineSpacing = label.lineSpacing;
    settings.alignment = label.alignment;
    settings.wrap = label.horizontalOverflow == engine::ui::HorizontalWrapMode::wrap;
    settings.truncate = false;
    settings.richText = label.richText;
    settings.extents = label.rectTransform().rect().size();
    return engine::ui::layoutText(label.text, settings);
}

std::string units(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

/// Text that does not fit its rectangle (lines dropped, or drawn past its edges), or that a mask
/// or the screen's edge cuts.
void checkClipped(const LaidOutScreen& screen, FaultList& faults) {
    const engine::Rect area = safeArea();
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (label->text.empty()) continue;
        const engine::ui::TextLayout whole = wholeLayout(*label);
        const engine::Vector2 room = label->rectTransform().rect().size();
        const engine::Rect ink = inkRect(*label);
        std::string why;
        if (whole.size.y > room.y + 1)
            why = "needs " + units(whole.size.y) + " units of height and has " + units(room.y);
        else if (whole.size.x > room.x + 1)
            why = "needs " + units(whole.size.x) + " units of width and has " + units(room.x);
        else if (const auto clip = engine::ui::RectMask::clipAbove(label->sceneObject()))
            ;  // in a list, which its mask shows in part as it scrolls
        else if (!inside(ink, area))
            why = "is cut by the screen's edge at " + describe(ink);
        if (!why.empty()) faults.add(label->sceneObject(), "clipped", quoted(label->text) + " " + why);
    }
}

/// Best fit that shrank a text below the size a player can read, measured on the reference
/// canvas.
void checkTooSmall(const LaidOutScreen& screen, FaultList& faults) {
    const float pixelsPerReferenceUnit =
        static_cast<float>(engine::Screen::current().height) / referenceHeight;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (label->text.empty() || !label->resizeTextForBestFit) continue;
        const float used = label->fontSizeUsed();
        if (used >= static_cast<float>(label->fontSize)) continue;
        const float size = used * label->pixelsPerUnit() / pixelsPerReferenceUnit;
        if (size + 0.5f < readableFloor) {
            char figures[96];
            std::snprintf(figures, sizeof figures,
                          " is shrunk to %.0f (%.0f on the reference canvas; at least %.0f)", used, size,
                          readableFloor);
            faults.add(label->sceneObject(), "too-small", quoted(label->text) + figures);
        }
    }
}

/// What a control must keep clear of: the other controls, and the counters and titles.
struct Obstacle {
    const engine::SceneObject* object;
    engine::Rect rect;
    const char* what;
};

/// The part of an element that shows: its rectangle cut by the masks above it (a scrolled list);
/// none when they hide all of it.
std::optional<engine::Rect> visiblePart(const engine::SceneObject& object, engine::Rect rect) {
    const auto clip = engine::ui::RectMask::clipAbove(object);
    if (!clip) return rect;
    const engine::Rect cut =
        engine::Rect::minMaxRect(std::max(rect.xMin(), clip->xMin()), std::max(rect.yMin(), clip->yMin()),
                                 std::min(rect.xMax(), clip->xMax()), std::min(rect.yMax(), clip->yMax()));
    if (cut.width <= 0 || cut.height <= 0) return std::nullopt;
    return cut;
}

std::vector<Obstacle> controls(const LaidOutScreen& screen) {
    std::vector<Obstacle> found;
    for (const engine::ui::Selectable* control : shownOf<engine::ui::Selectable>(screen)) {
        const engine::SceneObject& object = control->sceneObject();
        if (!control->interactable) continue;
        if (auto rect = visiblePart(object, screenRect(*object.getComponent<engine::ui::RectTransform>())))
            found.push_back({&object, *rect, "control"});
    }
    return found;
}

float sharedLength(float aMin, float aMax, float bMin, float bMax) {
    return std::min(aMax, bMax) - std::max(aMin, bMin);
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return sharedLength(a.xMin(), a.xMax(), b.xMin(), b.xMax()) > overlapSlack &&
           sharedLength(a.yMin(), a.yMax(), b.yMin(), b.yMax()) > overlapSlack;
}

/// The strips of the coin and ticket counters: the rectangle that holds each number.
std::vector<Obstacle> counters(const LaidOutScreen& screen) {
    std::vector<Obstacle> found;
    auto add = [&found](const engine::ui::Text* label) {
        if (!label || !shown(label->sceneObject())) return;
        const engine::SceneObject& strip =
            label->transform().parent() ? label->transform().parent()->sceneObject() : label->sceneObject();
        found.push_back({&strip, screenRect(*strip.getComponent<engine::ui::RectTransform>()), "counter"});
    };
    for (const zorbly::PlayerWalletUI* wallet : shownOf<zorbly::PlayerWalletUI>(screen))
        add(wallet->coinsLabel.get());
    for (const zorbly::PlayerTicketsUI* tickets : shownOf<zorbly::PlayerTicketsUI>(screen))
        add(tickets->ticketsLabel.get());
    return found;
}

/// The titles of cards and screens: texts on objects named "Title".
std::vector<Obstacle> titles(const LaidOutScreen& screen) {
    std::vector<Obstacle> found;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen))
        if (label->sceneObject().name() == "Title" && !label->text.empty())
            if (auto rect = visiblePart(label->sceneObject(), inkRect(*label)))
                found.push_back({&label->sceneObject(), *rect, "title"});
    return found;
}

/// The strips that banner panels stack in their slots (the offers over game over, the continue
/// offer's strips).
std::vector<Obstacle> banners(const LaidOutScreen& screen) {
    std::vector<Obstacle> found;
    for (const zorbly::BannerSlot* slot : shownOf<zorbly::BannerSlot>(screen))
        if (const engine::SceneObject* strip = slot->banner.get(); strip && shown(*strip))
            if (const auto* rect = strip->getComponent<engine::ui::RectTransform>())
                found.push_back({strip, screenRect(*rect), "banner"});
    return found;
}

/// Whether something under the object shows words or a control: what a card holds.
bool holdsWordsOrControls(const engine::SceneObject& object) {
    std::vector<engine::ui::Text*> texts;
    object.getComponentsInChildren(texts);
    if (std::any_of(texts.begin(), texts.end(), [](const engine::ui::Text* text) {
            return text->enabled() && shown(text->sceneObject()) && !blank(text->text);
        }))
        return true;
    std::vector<engine::ui::Selectable*> controls;
    object.getComponentsInChildren(controls);
    return std::any_of(controls.begin(), controls.end(), [](const engine::ui::Selectable* control) {
        return control->enabled() && shown(control->sceneObject());
    });
}

/// The cards: pictures that hold words or controls (a dialog's card behind its buttons, a name's
/// plate), drawn solid enough to hide what lies under them. Backdrops and the controls' own
/// pictures are left out: a control on a control is an overlap of two controls.
std::vector<Obstacle> cards(const LaidOutScreen& screen) {
    const engine::Rect area = safeArea();
    std::vector<Obstacle> found;
    for (const engine::ui::Image* picture : shownOf<engine::ui::Image>(screen)) {
        const engine::SceneObject& object = picture->sceneObject();
        if (picture->color.a * engine::ui::CanvasGroup::alphaAt(object) < 0.3f ||
            object.getComponent<engine::ui::Selectable>() || !holdsWordsOrControls(object))
            continue;
        const engine::Rect rect = screenRect(picture->rectTransform());
        if (rect.width * rect.height <= backdropShare * area.width * area.height)
            if (auto part = visiblePart(object, rect)) found.push_back({&object, *part, "card"});
    }
    return found;
}

/// A control that lies on another control, a counter, a title, a banner or a card it is no part
/// of (a card grown over the back button under it), and a banner on another; one inside another (a
/// button on a card that is a button too) is meant.
void checkOverlaps(const LaidOutScreen& screen, FaultList& faults) {
    const std::vector<Obstacle> strips = banners(screen);
    std::vector<Obstacle> found = controls(screen);
    const std::size_t controlCount = found.size();
    found.insert(found.end(), strips.begin(), strips.end());
    std::vector<Obstacle> others = counters(screen);
    for (Obstacle& title : titles(screen)) others.push_back(title);
    const std::vector<Obstacle> surfaces = cards(screen);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Obstacle& a = found[i];
        auto against = [&](const Obstacle& b) {
            if (within(*a.object, *b.object) || within(*b.object, *a.object) || !overlap(a.rect, b.rect))
                return;
            faults.add(*a.object, "overlap", std::string("lies on the ") + b.what + " " + b.object->path());
        };
        for (std::size_t j = i + 1; j < found.size(); ++j) against(found[j]);
        for (const Obstacle& other : others) against(other);
        if (i < controlCount)
            for (const Obstacle& card : surfaces) against(card);
    }
}

/// The part of an element's rectangle that shows beside another element: cut by the masks above it
/// that are not above the other too. A mask over both (a scrolled list that holds both) moves them
/// together, so what it hides now scrolls into view.
std::optional<engine::Rect> shownBeside(const engine::SceneObject& object, engine::Rect rect,
                                        const engine::SceneObject& other) {
    for (const engine::Transform* at = object.transform().parent(); at; at = at->parent()) {
        const auto* mask = at->sceneObject().getComponent<engine::ui::RectMask>();
        if (!mask || !mask->enabled() || within(other, at->sceneObject())) continue;
        const std::optional<engine::Rect> clip = mask->screenRect();
        if (!clip) continue;
        rect = engine::Rect::minMaxRect(
            std::max(rect.xMin(), clip->xMin()), std::max(rect.yMin(), clip->yMin()),
            std::min(rect.xMax(), clip->xMax()), std::min(rect.yMax(), clip->yMax()));
        if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    }
    return rect;
}

/// A text whose drawn lines run under or over a control it is no part of: words that reach under
/// a card's button. Every control that shows counts, one that cannot be pressed yet too, for it is
/// drawn all the same. A mask that hides one from the other (a list scrolled under a button that
/// stands outside it) hides the overlap; one over both (a list that holds both) does not.
void checkTextOnControls(const LaidOutScreen& screen, FaultList& faults) {
    std::vector<Obstacle> drawn;
    for (const engine::ui::Selectable* control : shownOf<engine::ui::Selectable>(screen)) {
        const engine::SceneObject& object = control->sceneObject();
        drawn.push_back({&object, screenRect(*object.getComponent<engine::ui::RectTransform>()), "control"});
    }
    if (drawn.empty()) return;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (blank(label->text) || label->color.a <= 0.01f) continue;
        const engine::SceneObject& words = label->sceneObject();
        const engine::Rect ink = inkRect(*label);
        for (const Obstacle& control : drawn) {
            if (within(words, *control.object) || within(*control.object, words) ||
                !overlap(ink, control.rect))
                continue;
            const auto seen = shownBeside(words, ink, *control.object);
            const auto under = shownBeside(*control.object, control.rect, words);
            if (seen && under && overlap(*seen, *under))
                faults.add(words, "text-on-control",
                           quoted(label->text) + " runs under the control " + control.object->path() +
                               " at " + describe(control.rect) + ": its lines reach " + describe(ink));
        }
    }
}

/// A control, a counter or a banner that the screen's edge or its safe area cuts. One under a mask (a
/// scrolled list) may leave the screen with the part of the list it is in.
void checkOffScreen(const LaidOutScreen& screen, FaultList& faults) {
    const engine::Rect area = safeArea();
    std::vector<Obstacle> found = controls(screen);
    for (Obstacle& counter : counters(screen)) found.push_back(counter);
    for (Obstacle& strip : banners(screen)) found.push_back(strip);
    for (const Obstacle& item : found)
        if (!engine::ui::RectMask::clipAbove(*item.object) && !inside(item.rect, area))
            faults.add(*item.object, "off-screen",
                       std::string("the ") + item.what + " at " + describe(item.rect) +
                           " leaves the screen " + describe(area));
}

/// A label or price that shows nothing, and an icon with nothing beside it: a picture among
/// siblings whose every text is blank. A panel shown alone has not been filled in by the screen
/// that opens it, so only whole screens are looked at.
void checkEmpty(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole) return;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen))
        if (blank(label->text) && label->color.a > 0)
            faults.add(label->sceneObject(), "empty", "shows no text");
    for (const engine::ui::RectTransform* parent : shownOf<engine::ui::RectTransform>(screen)) {
        const engine::SceneObject* icon = nullptr;
        bool texts = false, said = false;
        for (const engine::Transform* child : parent->transform().children()) {
            const engine::SceneObject& item = child->sceneObject();
            if (!shown(item)) continue;
            if (const auto* label = item.getComponent<engine::ui::Text>(); label && label->enabled()) {
                texts = true;
                said = said || !blank(label->text);
            } else if (const auto* image = item.getComponent<engine::ui::Image>();
                       image && image->enabled()) {
                icon = icon ? icon : &item;
            }
        }
        if (icon && texts && !said) faults.add(*icon, "empty", "is an icon with nothing beside it");
    }
}

/// A text that a picture of a panel drawn after its own covers: a bar laid over the score.
void checkCovered(const LaidOutScreen& screen, FaultList& faults) {
    const engine::Rect area = safeArea();
    auto coverOf = [&](std::size_t after, const engine::Rect& ink) -> const engine::SceneObject* {
        for (std::size_t j = after + 1; j < screen.panels.size(); ++j) {
            std::vector<engine::ui::Image*> pictures;
            screen.panels[j]->getComponentsInChildren(pictures);
            for (const engine::ui::Image* picture : pictures) {
                if (!picture->enabled() || !shown(picture->sceneObject()) || picture->color.a < 0.3f)
                    continue;
                const engine::Rect rect = screenRect(picture->rectTransform());
                if (rect.width * rect.height <= backdropShare * area.width * area.height &&
                    overlap(ink, rect))
                    return &picture->sceneObject();
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < screen.panels.size(); ++i) {
        std::vector<engine::ui::Text*> texts;
        screen.panels[i]->getComponentsInChildren(texts);
        for (const engine::ui::Text* label : texts) {
            if (!label->enabled() || !shown(label->sceneObject()) || blank(label->text)) continue;
            if (const auto ink = visiblePart(label->sceneObject(), inkRect(*label)))
                if (const engine::SceneObject* cover = coverOf(i, *ink))
                    faults.add(label->sceneObject(), "covered",
                               quoted(label->text) + " lies under " + cover->path());
        }
    }
}

/// A screen's own back button (one that no card holds) that stands away from the top and the foot
/// of the screen: a way out floating between what the screen shows. A card's back button stays
/// with the card's other buttons.
void checkBackPlacement(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole) return;
    const engine::Rect area = safeArea();
    const std::vector<Obstacle> surfaces = cards(screen);
    const float band = backBand * area.height;
    for (const Obstacle& control : controls(screen)) {
        if (!control.object->getComponent<zorbly::BackButton>()) continue;
        if (std::any_of(surfaces.begin(), surfaces.end(),
                        [&](const Obstacle& card) { return within(*control.object, *card.object); }))
            continue;
        if (control.rect.yMax() >= area.yMax() - band || control.rect.yMin() <= area.yMin() + band) continue;
        faults.add(*control.object, "back-placement",
                   "the back button at " + describe(control.rect) +
                       " stands away from the top and the foot of the screen " + describe(area));
    }
}

/// A screen whose content leaves a large band of it empty, above or below: what it shows is
/// jammed to one end. Measured over the graphics of all its panels, backdrops left out.
void checkSparse(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole || screen.panels.empty()) return;
    const engine::Rect area = safeArea();
    float top = -1e30f, bottom = 1e30f;
    const engine::SceneObject* fullest = nullptr;
    float fullestArea = 0;
    for (const engine::ui::Graphic* graphic : shownOf<engine::ui::Graphic>(screen)) {
        const engine::Rect rect = screenRect(graphic->rectTransform());
        const float area2 = rect.width * rect.height;
        if (area2 <= 0 || area2 > backdropShare * area.width * area.height) continue;
        if (graphic->color.a <= 0.01f) continue;
        top = std::max(top, std::min(rect.yMax(), area.yMax()));
        bottom = std::min(bottom, std::max(rect.yMin(), area.yMin()));
        if (area2 > fullestArea) fullestArea = area2, fullest = &graphic->sceneObject();
    }
    if (!fullest) return;
    const float above = (area.yMax() - top) / area.height, below = (bottom - area.yMin()) / area.height;
    if (std::max(above, below) > sparseShare)
        faults.add(*fullest, "sparse",
                   "the screen's content leaves " + units(std::max(above, below) * 100) +
                       "% of its height empty " + (above > below ? "above it" : "below it"));
}
// The strips that stand over a run while the plane flies: the tutorial's steps.
const std::vector<std::string_view> flightStrips = {"TutorialBannerDrag", "TutorialBannerLift",
                                                    "TutorialBannerGift", "TutorialBannerThanks"};

/// A strip shown in flight that lies over the rows the plane may fly in: the touch box's height,
/// up to which the plane's centre may be steered. It would hide the plane and what comes at it.
void checkOverPlane(const LaidOutScreen& screen, FaultList& faults) {
    const auto* touch = screen.world.findObjectOfType<zorbly::TouchEventCollector>();
    if (!touch) return;
    const float planeTop = touch->screenPointMax.y * static_cast<float>(engine::Screen::current().height);
    for (const Obstacle& strip : banners(screen)) {
        const engine::SceneObject* panel = nullptr;
        for (const engine::SceneObject* candidate : screen.panels)
            if (within(*strip.object, *candidate)) panel = candidate;
        if (!panel ||
            std::find(flightStrips.begin(), flightStrips.end(), panel->name()) == flightStrips.end())
            continue;
        if (strip.rect.yMin() < planeTop - overlapSlack)
            faults.add(*strip.object, "over-plane",
                       "the strip at " + describe(strip.rect) + " hides the plane's rows, up to y " +
                           units(planeTop));
    }
}

std::optional<engine::Rect> drawnAt(const engine::MeshRenderer& model, const engine::Camera& camera);

/// Where the title emblem stands on the screen while it waits at the top, in pixels from the
/// bottom left: its model's box as its own camera draws it. None while it is elsewhere or away.
std::optional<engine::Rect> logoAtTop(const engine::World& world) {
    const auto* logo = world.findObjectOfType<zorbly::LogoMover>();
    if (!logo || !logo->isAtTop || !logo->geometry || !logo->myCamera ||
        !logo->geometry->isActiveInHierarchy() || !logo->myCamera->enabled())
        return std::nullopt;
    const auto* model = logo->geometry->getComponent<engine::MeshRenderer>();
    if (!model) return std::nullopt;
    return drawnAt(*model, *logo->myCamera);
}

/// Where a model stands on the screen as a camera draws it, in pixels from the bottom left: its
/// box's corners seen through the camera. None when some of it lies behind the camera.
std::optional<engine::Rect> drawnAt(const engine::MeshRenderer& model, const engine::Camera& camera) {
    const engine::Bounds box = model.bounds();
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 point =
            box.center + engine::Vector3{corner & 1 ? box.extents.x : -box.extents.x,
                                         corner & 2 ? box.extents.y : -box.extents.y,
                                         corner & 4 ? box.extents.z : -box.extents.z};
        const engine::Vector3 shown = camera.worldToScreenPoint(point);
        if (shown.z <= 0) return std::nullopt;
        xMin = std::min(xMin, shown.x), xMax = std::max(xMax, shown.x);
        yMin = std::min(yMin, shown.y), yMax = std::max(yMax, shown.y);
    }
    return engine::Rect::minMaxRect(xMin, yMin, xMax, yMax);
}

/// The models of the stages the menus show things on (the pilots on their pedestals, a prize
/// machine, the boosts): what the cameras draw that draw the screen but not the play field, and
/// not the title emblem (over-logo looks at that). Their backdrops are left out.
std::vector<std::pair<const engine::MeshRenderer*, engine::Rect>> stageModels(const engine::World& world) {
    std::vector<std::pair<const engine::MeshRenderer*, engine::Rect>> found;
    const auto* logo = world.findObjectOfType<zorbly::LogoMover>();
    std::vector<engine::Camera*> cameras;
    std::vector<engine::MeshRenderer*> models;
    world.findObjectsOfType(cameras);
    world.findObjectsOfType(models);
    const engine::Rect area = safeArea();
    for (const engine::Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled() || camera->targetTexture || camera->cullingMask.contains(0) ||
            (logo && logo->myCamera.get() == camera))
            continue;
        for (const engine::MeshRenderer* model : models) {
            if (!model->isActiveAndEnabled() || !camera->cullingMask.contains(model->sceneObject().layer()))
                continue;
            if (const auto rect = drawnAt(*model, *camera);
                rect && overlap(*rect, area) &&
                rect->width * rect->height <= backdropShare * area.width * area.height)
                found.emplace_back(model, *rect);
        }
    }
    return found;
}

/// A marker of the play field (the ring over an enemy that carries a powerup) that the screen
/// shows while no run is in play: it points at something to shoot when nothing can be, and where
/// it lies under the run's score (an enemy waiting at the top of the field) it brackets the score.
void checkStaleMarkers(const LaidOutScreen& screen, FaultList& faults) {
    const zorbly::GameController* game = zorbly::GameController::instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!screen.whole || !game || game->isInGameMode() || !camera) return;
    std::vector<zorbly::EnemyController*> enemies;
    screen.world.findObjectsOfType(enemies);
    const engine::Rect area = safeArea();
    for (const zorbly::EnemyController* enemy : enemies) {
        const engine::SceneObject* marker = enemy->targetReticule.get();
        if (!marker || !marker->isActiveInHierarchy()) continue;
        std::vector<engine::MeshRenderer*> rings;
        marker->getComponentsInChildren(rings);
        for (const engine::MeshRenderer* ring : rings)
            if (const auto rect = ring->isActiveAndEnabled() ? drawnAt(*ring, *camera) : std::nullopt;
                rect && overlap(*rect, area)) {
                faults.add(*marker, "stale-marker",
                           "the marker of " + enemy->sceneObject().path() + " shows at " + describe(*rect) +
                               " while no run is in play");
                break;
            }
    }
}

/// A text or a control of a whole screen that lies on a model of the stage behind it: a name
/// plate over the pedestal its pilot stands on. Each muddles the other.
void checkOverModel(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole) return;
    const auto models = stageModels(screen.world);
    if (models.empty()) return;
    std::vector<Obstacle> found = controls(screen);
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen))
        if (!blank(label->text))
            if (const auto ink = visiblePart(label->sceneObject(), inkRect(*label)))
                found.push_back({&label->sceneObject(), *ink, "text"});
    for (const Obstacle& item : found)
        for (const auto& [model, rect] : models)
            if (overlap(item.rect, rect)) {
                faults.add(*item.object, "over-model",
                           std::string("the ") + item.what + " at " + describe(item.rect) +
                               " lies on the model " + model->sceneObject().path() + " at " + describe(rect));
                break;
            }
}

/// A text of a whole screen drawn over the title emblem where it waits at the top of the hangar:
/// the two muddle each other. A backdrop over the emblem hides it, and then nothing is muddled.
void checkOverLogo(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole) return;
    const std::optional<engine::Rect> logo = logoAtTop(screen.world);
    if (!logo) return;
    const engine::Rect area = safeArea();
    for (const engine::ui::Graphic* graphic : shownOf<engine::ui::Graphic>(screen)) {
        const engine::Rect rect = screenRect(graphic->rectTransform());
        if (graphic->color.a > 0.01f && rect.width * rect.height > backdropShare * area.width * area.height)
            return;
    }
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (blank(label->text)) continue;
        const engine::Rect ink = inkRect(*label);
        const float across = std::min(ink.xMax(), logo->xMax()) - std::max(ink.xMin(), logo->xMin());
        const float up = std::min(ink.yMax(), logo->yMax()) - std::max(ink.yMin(), logo->yMin());
        if (across > overlapSlack && up > overlapSlack)
            faults.add(label->sceneObject(), "over-logo",
                       quoted(label->text) + " at " + describe(ink) + " is drawn over the title emblem at " +
                           describe(*logo));
    }
}

/// The text without its markup (`<color=...>`, `<size=...>`).
std::string withoutMarkup(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

/// Whether a text is a number and nothing else: digits (the Arabic ones too), their separators, a
/// sign or a slash between two.
bool onlyNumber(std::string_view text) {
    const std::string plain = withoutMarkup(text);
    bool digit = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<unsigned char>(plain[i]);
        const auto next = i + 1 < plain.size() ? static_cast<unsigned char>(plain[i + 1]) : 0;
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == 0xD9 && next >= 0xA0 && next <= 0xA9) ||
                   (c == 0xDB && next >= 0xB0 && next <= 0xB9)) {
            digit = true;
            ++i;
        } else if (c == 0xD9 && (next == 0xAB || next == 0xAC)) {  // Arabic decimal and thousands signs
            ++i;
        } else if (!std::strchr(" ,.+-/:%\n", c)) {
            return false;
        }
    }
    return digit;
}

/// How far apart two rectangles lie: 0 when they touch or overlap.
float gapBetween(const engine::Rect& a, const engine::Rect& b) {
    const float dx = std::max({0.0f, b.xMin() - a.xMax(), a.xMin() - b.xMax()});
    const float dy = std::max({0.0f, b.yMin() - a.yMax(), a.yMin() - b.yMax()});
    return std::hypot(dx, dy);
}

/// A number shown with nothing beside it to say what it counts: no word and no icon next to it.
/// A player meeting "760" on a strip cannot tell points from coins or seconds. What says it stands
/// on the number's line (a coin before it, "PILOTS" before "2/18"), or is a caption over or under
/// it written no bigger than the number: a heading over it (a pilot's name over a count) names
/// something else, and so does an icon of another line. What frames the number (its strip, its
/// button) says nothing of it; the run's score, alone at the top of its screen, is what the
/// exceptions are for.
void checkBareNumbers(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole) return;
    struct Said {
        const engine::SceneObject* object;
        engine::Rect rect;
        float size;  // a text's size as drawn; 0 for an icon, which says only from the number's line
    };
    std::vector<Said> sayers;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen))
        if (!blank(label->text) && !onlyNumber(label->text) && label->color.a > 0.1f)
            if (const auto ink = visiblePart(label->sceneObject(), inkRect(*label)))
                sayers.push_back({&label->sceneObject(), *ink, label->fontSizeUsed()});
    for (const engine::ui::Image* icon : shownOf<engine::ui::Image>(screen))
        if (icon->sprite && icon->color.a > 0.1f)
            sayers.push_back({&icon->sceneObject(), screenRect(icon->rectTransform()), 0});
    auto contains = [](const engine::Rect& outer, const engine::Rect& inner) {
        return outer.xMin() <= inner.xMin() && outer.xMax() >= inner.xMax() && outer.yMin() <= inner.yMin() &&
               outer.yMax() >= inner.yMax();
    };
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (!onlyNumber(label->text) || label->color.a <= 0.1f) continue;
        const auto ink = visiblePart(label->sceneObject(), inkRect(*label));
        if (!ink) continue;
        const float reach = captionReach * ink->height;
        auto onItsLine = [&](const engine::Rect& other) {
            const float shared = std::min(ink->yMax(), other.yMax()) - std::max(ink->yMin(), other.yMin());
            return shared >= 0.5f * std::min(ink->height, other.height);
        };
        const bool said = std::any_of(sayers.begin(), sayers.end(), [&](const Said& other) {
            if (other.object == &label->sceneObject() || contains(other.rect, *ink) ||
                gapBetween(*ink, other.rect) > reach)
                return false;
            return onItsLine(other.rect) || (other.size > 0 && other.size <= label->fontSizeUsed() * 1.1f);
        });
        if (!said)
            faults.add(label->sceneObject(), "bare-number",
                       quoted(label->text) + " has no word or icon beside it to say what it counts");
    }
}

/// Whether a character is a currency's sign: the cent, the dollar, the yen and the rest of the
/// signs of money, and the yen's character as Japanese writes it.
bool currencySign(char32_t c) {
    return c == U'$' || (c >= U'\u00a2' && c <= U'\u00a5') || (c >= U'\u20a0' && c <= U'\u20c0') ||
           c == U'\u5186' || c == U'\ufe69' || c == U'\uff04' || c == U'\uffe0' || c == U'\uffe1' ||
           c == U'\uffe5' || c == U'\uffe6';
}

bool namesCurrency(std::string_view text) {
    const std::u32string characters = engine::toUtf32(withoutMarkup(text));
    return std::any_of(characters.begin(), characters.end(), currencySign);
}

/// An icon that stands for a currency: a coin or a ticket.
bool currencyIcon(const engine::ui::Image& icon) {
    if (!icon.sprite || icon.color.a <= 0.1f) return false;
    const std::string& path = icon.sprite->path();
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    return name.find("coin") != std::string_view::npos || name.find("ticket") != std::string_view::npos;
}

/// A price that names its currency twice: a sign in its text beside a coin or ticket icon that
/// already says it ("100 \u00a2" by a coin). One of the two is noise, and a sign of money beside
/// a coin reads as cents.
void checkCurrencyTwice(const LaidOutScreen& screen, FaultList& faults) {
    std::vector<const engine::ui::Image*> icons;
    for (const engine::ui::Image* icon : shownOf<engine::ui::Image>(screen))
        if (currencyIcon(*icon)) icons.push_back(icon);
    if (icons.empty()) return;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (label->color.a <= 0.1f || !namesCurrency(label->text)) continue;
        const auto ink = visiblePart(label->sceneObject(), inkRect(*label));
        if (!ink) continue;
        for (const engine::ui::Image* icon : icons)
            if (gapBetween(*ink, screenRect(icon->rectTransform())) <= captionReach * ink->height) {
                faults.add(label->sceneObject(), "currency-twice",
                           quoted(label->text) + " names its currency beside the icon " +
                               icon->sceneObject().path() + " that says it already");
                break;
            }
    }
}

/// A text folded for comparing words: upper-case Latin letters lowered, the accented ones too.
std::u32string folded(std::string_view text) {
    std::u32string characters = engine::toUtf32(withoutMarkup(text));
    for (char32_t& c : characters)
        if ((c >= U'A' && c <= U'Z') || (c >= U'\u00c0' && c <= U'\u00de' && c != U'\u00d7')) c += 32;
    return characters;
}

/// A letter of a word that spaces end: Latin, Greek and Cyrillic ones and digits. The writings
/// without spaces between words (Japanese) take a word where they find it.
bool wordLetter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'\u00c0' && c <= U'\u04ff');
}

/// Whether `words` says `part` as whole words.
bool saysWords(const std::u32string& words, const std::u32string& part) {
    if (part.empty()) return false;
    for (std::size_t at = words.find(part); at != std::u32string::npos; at = words.find(part, at + 1)) {
        const bool startsWord = at == 0 || !wordLetter(words[at - 1]) || !wordLetter(part.front());
        const std::size_t end = at + part.size();
        const bool endsWord = end == words.size() || !wordLetter(words[end]) || !wordLetter(part.back());
        if (startsWord && endsWord) return true;
    }
    return false;
}

/// A line that says again what a control beside it says: "Fullscreen is off" over the row
/// "FULLSCREEN [OFF]". A setting's state told twice is noise a player reads twice, and the two
/// may part (a status line left behind by the button that moved on). The control says it with its
/// caption, the words on its line beside it, and its label; a text near the row that holds both
/// says it again.
void checkSaidTwice(const LaidOutScreen& screen, FaultList& faults) {
    struct Words {
        const engine::ui::Text* label;
        engine::Rect ink;
        engine::Rect box;  // where it is laid out: a caption's words may end short of its button
    };
    const std::vector<engine::ui::Selectable*> controlsShown = shownOf<engine::ui::Selectable>(screen);
    auto inAControl = [&](const engine::SceneObject& object) {
        return std::any_of(
            controlsShown.begin(), controlsShown.end(),
            [&](const engine::ui::Selectable* control) { return within(object, control->sceneObject()); });
    };
    std::vector<Words> loose;  // the shown texts that are no control's own
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen))
        if (!blank(label->text) && label->color.a > 0.1f && !inAControl(label->sceneObject()))
            if (const auto ink = visiblePart(label->sceneObject(), inkRect(*label)))
                loose.push_back({label, *ink, screenRect(label->rectTransform())});
    for (const engine::ui::Selectable* control : controlsShown) {
        const engine::SceneObject& object = control->sceneObject();
        const engine::Rect row = screenRect(*object.getComponent<engine::ui::RectTransform>());
        const engine::ui::Text* label = nullptr;
        for (const engine::ui::Text* text : shownOf<engine::ui::Text>(screen))
            if (within(text->sceneObject(), object) && !blank(text->text)) {
                label = text;
                break;
            }
        if (!label) continue;
        const Words* caption = nullptr;
        for (const Words& words : loose) {
            const float shared =
                std::min(row.yMax(), words.ink.yMax()) - std::max(row.yMin(), words.ink.yMin());
            if (shared >= 0.5f * std::min(row.height, words.ink.height) &&
                gapBetween(row, words.box) <= row.height &&
                (!caption || gapBetween(row, words.box) < gapBetween(row, caption->box)))
                caption = &words;
        }
        if (!caption) continue;
        const std::u32string captionWords = folded(caption->label->text);
        const std::u32string labelWords = folded(label->text);
        for (const Words& words : loose) {
            if (&words == caption || gapBetween(row, words.ink) > 2 * row.height) continue;
            const std::u32string said = folded(words.label->text);
            if (saysWords(said, captionWords) && saysWords(said, labelWords))
                faults.add(words.label->sceneObject(), "said-twice",
                           quoted(words.label->text) + " says again what " + quoted(caption->label->text) +
                               " and " + object.path() + " " + quoted(label->text) + " beside it say");
        }
    }
}

/// The relative luminance of an sRGB colour, 0 for black to 1 for white.
float luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

/// How far apart two luminances read, from 1 (the same) to 21 (black on white).
float contrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

/// A text's contrast against one pixel behind it: its colour laid over the pixel, and, where an
/// outline or a shadow strong enough to read by rings its glyphs, against that ring too.
float contrastOver(const engine::ui::Text& label, const std::uint8_t* pixel) {
    const float bg[3] = {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    const engine::Color fill = label.color * label.tint();
    auto over = [&bg](const engine::Color& c, float alpha, int i) {
        const float channel = i == 0 ? c.r : i == 1 ? c.g : c.b;
        return channel * alpha + bg[i] * (1 - alpha);
    };
    const float behind = luminance(bg[0], bg[1], bg[2]);
    const float text = luminance(over(fill, fill.a, 0), over(fill, fill.a, 1), over(fill, fill.a, 2));
    float best = contrastRatio(text, behind);
    if (const auto* ring = label.sceneObject().getComponent<engine::ui::Shadow>();
        ring && ring->enabled() && ring->effectColor.a >= strongRing) {
        const float alpha = ring->effectColor.a * (ring->useGraphicAlpha ? fill.a : 1);
        const engine::Color& e = ring->effectColor;
        best = std::max(
            best, contrastRatio(text, luminance(over(e, alpha, 0), over(e, alpha, 1), over(e, alpha, 2))));
    }
    return best;
}

/// A dark text ringed by an outline darker still: the ring does not set the glyphs off, it thickens
/// and blurs them ("KEEP GOING" in purple with a grey rim). An outline rings light words on a busy
/// ground; dark words on a light card read by themselves.
void checkMuddyOutlines(const LaidOutScreen& screen, FaultList& faults) {
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        const auto* ring = label->sceneObject().getComponent<engine::ui::Outline>();
        if (blank(label->text) || !ring || !ring->enabled() || ring->effectColor.a < 0.1f) continue;
        const engine::Color fill = label->color * label->tint();
        const engine::Color& rim = ring->effectColor;
        const float text = luminance(fill.r, fill.g, fill.b);
        if (text < darkText && luminance(rim.r, rim.g, rim.b) <= text)
            faults.add(label->sceneObject(), "muddy-outline",
                       quoted(label->text) + " is dark and ringed darker still: its outline blurs it");
    }
}

/// A text that does not stand out from what is drawn behind it: white words over a light field.
/// Judged over the pixels behind its lines on the screen drawn without texts: most of them must
/// leave it readable.
void checkContrast(const LaidOutScreen& screen, FaultList& faults) {
    const engine::Image* picture = screen.behindTexts();
    if (!picture) return;
    for (const engine::ui::Text* label : shownOf<engine::ui::Text>(screen)) {
        if (blank(label->text) ||
            label->color.a * engine::ui::CanvasGroup::alphaAt(label->sceneObject()) < 0.5f)
            continue;
        const auto ink = visiblePart(label->sceneObject(), inkRect(*label));
        if (!ink) continue;
        const int x0 = std::max(0, static_cast<int>(ink->xMin())),
                  x1 = std::min(picture->width, static_cast<int>(ink->xMax()));
        const int y0 = std::max(0, static_cast<int>(ink->yMin())),
                  y1 = std::min(picture->height, static_cast<int>(ink->yMax()));
        if (x1 <= x0 || y1 <= y0) continue;
        const int stride = std::max(1, static_cast<int>(std::sqrt((x1 - x0) * (y1 - y0) / contrastSamples)));
        std::vector<float> ratios;
        for (int y = y0; y < y1; y += stride)
            for (int x = x0; x < x1; x += stride)
                ratios.push_back(contrastOver(*label, picture->pixel(x, picture->height - 1 - y)));
        const auto worst = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * worstShare);
        std::nth_element(ratios.begin(), worst, ratios.end());
        if (*worst < leastContrast) {
            char figures[128];
            std::snprintf(figures, sizeof figures,
                          " stands out %.1f to 1 from what lies behind a fifth of it (at least %.1f)", *worst,
                          leastContrast);
            faults.add(label->sceneObject(), "contrast", quoted(label->text) + figures);
        }
    }
}

/// The keys and the pad on a whole screen: every control reached from where they start, each arrow
/// to the nearest control that way, the focus shown on each, and back leaving the screen. The
/// hangar is the one screen back does not leave: there it leaves the game.
void checkNavigation(const LaidOutScreen& screen, FaultList& faults) {
    if (!screen.whole) return;
    const NavigationAuditOptions options{.backMayStay = screen.screen.starts_with("hangar")};
    for (const NavigationFault& fault : auditNavigation(options))
        if (fault.object) faults.add(*fault.object, "navigation", fault.message);
}
}  // namespace

const std::vector<ScreenCheck>& screenChecks() {
    static const std::vector<ScreenCheck> checks = {
        {"word-break", checkWordBreaks},
        {"clipped", checkClipped},
        {"too-small", checkTooSmall},
        {"overlap", checkOverlaps},
        {"text-on-control", checkTextOnControls},
        {"off-screen", checkOffScreen},
        {"empty", checkEmpty},
        {"sparse", checkSparse},
        {"back-placement", checkBackPlacement},
        {"covered", checkCovered},
        {"navigation", checkNavigation},
        {"over-plane", checkOverPlane},
        {"over-logo", checkOverLogo},
        {"contrast", checkContrast},
        {"over-model", checkOverModel},
        {"stale-marker", checkStaleMarkers},
        {"bare-number", checkBareNumbers},
        {"currency-twice", checkCurrencyTwice},
        {"said-twice", checkSaidTwice},
        {"muddy-outline", checkMuddyOutlines},
    };
    return checks;
}

}  // namespace playtest

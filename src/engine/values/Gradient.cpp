/*
 * Evaluates a colour gradient made of separate colour and alpha keys. setKeys sorts both lists and
 * stores them in a new shared, constant block; evaluate samples each list on its own and joins the
 * results. A null keys_ stands for no keys, and the accessors turn it into empty lists.
 */
#include "engine/values/Gradient.hpp"

#include <algorithm>

namespace engine {
namespace {

template <typename Key>
void sortByTime(std::vector<Key>& keys) {
    // Stable, so keys at the same time keep their given order. That gives a hard step: exactly at
    // that time the first one counts, just after it the last one.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The keys' value at t: held beyond the ends, blended or taken from the next key between them.
template <typename Key, typename Value, typename Read>
Value sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value none, Read read) {
    if (keys.empty()) return none;
    auto after = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    if (after == keys.end()) return read(keys.back());
    // In fixed mode, keys at 0.2 and 0.6 give the 0.6 key for t = 0.3.
    if (after == keys.begin() || after->time == t || mode == Gradient::Mode::fixed) return read(*after);
    const Key& before = *(after - 1);
    // before.time < t < after->time holds here, so the divisor is above zero. Keys at 0.2 and 0.6
    // with t = 0.3 give 0.25.
    float f = (t - before.time) / (after->time - before.time);
    return read(before) + (read(*after) - read(before)) * f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   Mode mode_)
    : mode(mode_) {
    setKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty() && alphaKeys.empty()) {
        keys_.reset();
        return;
    }
    sortByTime(colorKeys);
    sortByTime(alphaKeys);
    // A fresh block replaces the old one, so any other holder of the old block still sees its keys
    // unchanged.
    keys_ = std::make_shared<const Keys>(Keys{std::move(colorKeys), std::move(alphaKeys)});
}

const std::vector<GradientColorKey>& Gradient::colorKeys() const {
    static const std::vector<GradientColorKey> none;
    return keys_ ? keys_->color : none;
}

const std::vector<GradientAlphaKey>& Gradient::alphaKeys() const {
    static const std::vector<GradientAlphaKey> none;
    return keys_ ? keys_->alpha : none;
}

bool operator==(const Gradient& a, const Gradient& b) {
    // Compares key contents rather than block pointers.
    return a.mode == b.mode && a.colorKeys() == b.colorKeys() && a.alphaKeys() == b.alphaKeys();
}

Color Gradient::evaluate(float t) const {
    t = mathf::clamp01(t);
    Color c = sample(colorKeys(), t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    float a = sample(alphaKeys(), t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    // The alpha in the colour keys is dropped in favour of the alpha keys, or 1 without any.
    return c.withAlpha(a);
}

}  // namespace engine

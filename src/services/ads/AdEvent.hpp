#pragma once
#include <cstdint>

namespace zorbly {

/// What the publisher reports of an interstitial or a rewarded video, to the completion that
/// asked for it.
enum class AdEvent : std::int32_t {
    loadFail = -1,
    close = 0,
    finish = 1,
    click = 2,
    loaded = 3,
    showSuccess = 4,
    showFail = 5,
    purchase = 6
};

}  // namespace zorbly

/*
 * Maps each AnalyticsResult to its name as text, with views of string literals that stay valid for
 * the whole run.
 */
#include "services/outside/EngineAnalytics.hpp"

namespace zorbly {

std::string_view analyticsResultName(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::NotInitialized:
            return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled:
            return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems:
            return "TooManyItems";
        case AnalyticsResult::SizeLimitReached:
            return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests:
            return "TooManyRequests";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform:
            return "UnsupportedPlatform";
    }
    // Reached only by a value outside the enumerators, such as a cast from 200.
    return "Unknown";
}

}  // namespace zorbly

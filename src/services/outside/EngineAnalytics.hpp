#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbly {

class AnalyticsParams;

/// What the engine's analytics service answers to an event.
enum class AnalyticsResult : std::uint8_t {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform
};
std::string_view analyticsResultName(AnalyticsResult result);

/// The engine's analytics service.
class EngineAnalytics {
public:
    /// Event names and parameter keys beginning with it belong to the service itself.
    static constexpr std::string_view reservedPrefix = "engine.";

    virtual ~EngineAnalytics() = default;
    virtual AnalyticsResult customEvent(const std::string& name, const AnalyticsParams& data) = 0;
    virtual AnalyticsResult transaction(const std::string& productId, double price,
                                        const std::string& currency,
                                        const std::optional<std::string>& receipt,
                                        const std::optional<std::string>& signature) = 0;
    virtual void setUserId(const std::string& id) = 0;
};

/// The shipped service: drops everything and answers success.
class OfflineEngineAnalytics final : public EngineAnalytics {
public:
    AnalyticsResult customEvent(const std::string&, const AnalyticsParams&) override {
        return AnalyticsResult::Ok;
    }
    AnalyticsResult transaction(const std::string&, double, const std::string&,
                                const std::optional<std::string>&,
                                const std::optional<std::string>&) override {
        return AnalyticsResult::Ok;
    }
    void setUserId(const std::string&) override {}
};

}  // namespace zorbly

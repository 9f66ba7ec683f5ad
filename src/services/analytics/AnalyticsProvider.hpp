#pragma once
#include <string>
#include <string_view>

namespace zorbly {

class AnalyticsParams;

/// One destination of analytics events. Every operation does nothing unless a provider says so.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;
    virtual void bootstrap() {}
    virtual void setUserID(const std::string& userID) { (void)userID; }
    virtual void logEvent(const std::string& eventType, AnalyticsParams& eventData) {
        (void)eventType, (void)eventData;
    }
    virtual void setUserProperty(const std::string& propertyName, const std::string& propertyValue) {
        (void)propertyName, (void)propertyValue;
    }
    /// The class name, for the hub's log lines.
    virtual std::string_view typeName() const = 0;
};

/// The engine's analytics service; it refuses its own reserved names and reports purchases as
/// transactions, taking their receipt and signature out of the shared parameters.
class EngineAnalyticsProvider final : public AnalyticsProvider {
public:
    void setUserID(const std::string& userID) override;
    void logEvent(const std::string& eventType, AnalyticsParams& eventData) override;
    std::string_view typeName() const override { return "EngineAnalyticsProvider"; }

private:
    bool isReserved(const std::string& eventType, const AnalyticsParams& eventData) const;
    static void reportTransaction(AnalyticsParams& eventData);
};

/// The publisher's analytics, which takes texts only.
class Tebu3AnalyticsProvider final : public AnalyticsProvider {
public:
    void setUserID(const std::string& userID) override;
    void logEvent(const std::string& eventType, AnalyticsParams& eventData) override;
    std::string_view typeName() const override { return "Tebu3AnalyticsProvider"; }
};

/// The maker's own uploader, which the remote setting "vantor_analytics_on" switches on.
class VantorAnalyticsProvider final : public AnalyticsProvider {
public:
    void bootstrap() override;
    void logEvent(const std::string& eventType, AnalyticsParams& eventData) override;
    std::string_view typeName() const override { return "VantorAnalyticsProvider"; }
};

}  // namespace zorbly

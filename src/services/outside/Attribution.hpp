/*
 * Declares the calls the program makes to an attribution service, with an implementation whose
 * methods are all empty. Code that holds an Attribution can therefore run unchanged with or
 * without a working service behind it.
 */
#pragma once
#include <functional>
#include <string>

#include "services/outside/PublisherSdk.hpp"

namespace zorbly {

/// The attribution SDK: install tracking, purchase receipt validation and rich events.
class Attribution {
public:
    // Lets an implementation be destroyed through a pointer to this base.
    virtual ~Attribution() = default;
    virtual void setDeveloperKey(const std::string& key) = 0;
    virtual void setDebug(bool on) = 0;
    virtual void setAppId(const std::string& appId) = 0;
    virtual void init(const std::string& key, const std::string& callbackObjectName) = 0;
    // Receipt results come back through these two callbacks and not from validateReceipt, which
    // returns nothing.
    virtual void createValidationListener(const std::string& objectName,
                                          std::function<void(std::string)> onSuccess,
                                          std::function<void(std::string)> onFailure) = 0;
    virtual void validateReceipt(const std::string& publicKey, const std::string& purchaseData,
                                 const std::string& signature, const std::string& price,
                                 const std::string& currency, const TextParams& extras) = 0;
    virtual void trackRichEvent(const std::string& name, const TextParams& params) = 0;
};

/// The shipped SDK: does nothing.
class OfflineAttribution final : public Attribution {
public:
    void setDeveloperKey(const std::string&) override {}
    void setDebug(bool) override {}
    void setAppId(const std::string&) override {}
    void init(const std::string&, const std::string&) override {}
    // Both callbacks are dropped, so neither success nor failure is ever reported here, and a
    // caller must not make its progress depend on an answer.
    void createValidationListener(const std::string&, std::function<void(std::string)>,
                                  std::function<void(std::string)>) override {}
    void validateReceipt(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, const TextParams&) override {}
    void trackRichEvent(const std::string&, const TextParams&) override {}
};

}  // namespace zorbly

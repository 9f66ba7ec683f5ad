#pragma once
#include <functional>
#include <map>
#include <utility>

namespace zorbly {

/// Subscribers of one parameterless event of an outside service, by the token that subscribing
/// gave. Raising calls a snapshot, so a subscriber may unsubscribe itself.
class EventSlots {
public:
    using Token = int;
    Token subscribe(std::function<void()> handler) {
        handlers_.emplace(++last_, std::move(handler));
        return last_;
    }
    void unsubscribe(Token token) { handlers_.erase(token); }
    void raise() const {
        const auto snapshot = handlers_;
        for (const auto& [token, handler] : snapshot) handler();
    }
    bool empty() const { return handlers_.empty(); }

private:
    std::map<Token, std::function<void()>> handlers_;
    Token last_ = 0;
};

}  // namespace zorbly

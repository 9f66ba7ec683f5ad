/*
 * Has the world check all its content and fails for each error that names one of the listed
 * economy parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class EconomyContent : public testing_support::WorldFixture {
protected:
    EconomyContent() {
        // The loaders are added before the check runs, so render and audio assets are checked with
        // their loaders in place.
        engine::addRenderLoaders(world().content());
        engine::addAudioLoaders(world().content());
    }
};

TEST_F(EconomyContent, TheShopsGiftsBurstsAndBoostsLoadWithoutFault) {
    const char* ours[] = {"content/economy/",
                          "GoldenTicketShop",
                          "CoinShop",
                          "ItemSelect",
                          "FreeGift",
                          "NotEnoughTicketsPanel",
                          "BonusXPDisplayAmount",
                          "FitoutMiddleButtons",
                          "scenes/main"};
    // Errors that match no listed part are passed over. The break reports an error once even when
    // several parts match it.
    for (const std::string& error : world().content().checkAll())
        for (const char* part : ours)
            if (error.find(part) != std::string::npos) {
                ADD_FAILURE() << error;
                break;
            }
}

}  // namespace
}  // namespace zorbly

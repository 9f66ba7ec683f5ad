// A configuration text of any characters: it is read into scripts, and its "bootstrap" runs with
// the language's own commands (script calls, conditionals, expressions and environment writers).
// Reading and running never crash, and a script that calls itself stops at the line limit.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzWorld.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/SharedCommands.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/SceneObject.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld fuzzed;
    engine::World& world = fuzzed.world();
    // A script that calls itself runs to the line limit: at the game's limit that is a second a
    // text, so the fuzzer would spend its time there and nowhere else.
    zorbly::CommandDispatch::dispatcher().maxLinesPerRun = 2'000;
    auto text = std::make_unique<engine::TextAsset>();
    text->setText(std::string(reinterpret_cast<const char*>(data), size));
    engine::TextAsset& asset = *text;
    world.content().add("fuzzed/configuration", std::move(text));
    auto& controller =
        world.createObject("ConfigurationController").addComponent<zorbly::ConfigurationController>();
    controller.localConfigFile = &asset;
    controller.loadConfiguration();
    zorbly::SharedCommands::registerSharedCommands();
    zorbly::CommandDispatch::run("bootstrap");
    zorbly::CommandDispatch::go();
    fuzzed.step();
    return 0;
}

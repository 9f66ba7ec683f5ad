#pragma once
#include <memory>
#include <string>

#include "config/ConfigTest.hpp"
#include "config/ConfigurationController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/platform/Platform.hpp"

namespace zorbly::testing {

/// A scene with a configuration controller over a text set by the test.
class ScriptFixture : public ConfigTest {
protected:
    explicit ScriptFixture(engine::Platform platform = engine::Platform::forTests())
        : ConfigTest(std::move(platform)) {}

    ConfigurationController& controller =
        world.createObject("ConfigurationController").addComponent<ConfigurationController>();

    /// Sets and parses the configuration text.
    ConfigurationController& configure(std::string text) {
        controller.localConfigFile = &textAsset(std::move(text));
        controller.loadConfiguration();
        return controller;
    }
    /// A text asset of the world's content.
    engine::TextAsset& textAsset(std::string text) {
        auto asset = std::make_unique<engine::TextAsset>();
        asset->setText(std::move(text));
        engine::TextAsset& made = *asset;
        world.content().add("test/text" + std::to_string(++texts_), std::move(asset));
        return made;
    }
    std::vector<std::string> script(std::string_view name) const { return *controller.scriptWithName(name); }

private:
    int texts_ = 0;
};

}  // namespace zorbly::testing

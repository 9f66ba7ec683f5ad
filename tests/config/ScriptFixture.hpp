#pragma once
#include <memory>
#include <string>

#include "config/ConfigTest.hpp"
#include "config/ConfigurationController.hpp"
#include "engine/assets/Content.hpp"

namespace zorbly::testing {

/// A scene with a configuration controller over a text set by the test.
class ScriptFixture : public ConfigTest {
protected:
    ConfigurationController& controller =
        world.createObject("ConfigurationController").addComponent<ConfigurationController>();

    /// Sets and parses the configuration text.
    ConfigurationController& configure(std::string text) {
        auto asset = std::make_unique<engine::TextAsset>();
        asset->setText(std::move(text));
        controller.localConfigFile = asset.get();
        world.content().add("config/test" + std::to_string(++texts_), std::move(asset));
        controller.loadConfiguration();
        return controller;
    }
    std::vector<std::string> script(std::string_view name) const { return *controller.scriptWithName(name); }

private:
    int texts_ = 0;
};

}  // namespace zorbly::testing

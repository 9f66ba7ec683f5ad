/*
 * Provides small component and record types, along with a test base that turns written files into
 * a live world. A test calls write() for its files and then content() or world(), the first of
 * which creates the World over the temporary folder. Later calls in the same test return that
 * World, so what it has loaded stays shared. The probe types are kept to what tests need to see:
 * references of several kinds, operations to call and counters to read.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Asset.hpp"
#include "engine/assets/Content.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine::contenttest {

class ProbeLabel : public Component {
public:
    std::string text;
    Color colour = Color::white();
    // A counter rather than a flag, so that a second awake would be noticed.
    int awakened = 0;
    void awake() override { ++awakened; }
    static void describe(Type<ProbeLabel>& type);
};

class ProbeButton : public Component {
public:
    EventList onClick;
    Ref<ProbeLabel> label;
    int presses = 0;
    void press() { ++presses; }
    // The operation with an argument, beside press, which refuses one.
    void pressBy(int count) { presses += count; }
    static void describe(Type<ProbeButton>& type);
};

/// A record with references, for lists with empty entries.
struct ProbeLink {
    Ref<SceneObject> target;
    std::vector<Ref<ProbeLabel>> labels;
    static void describe(Type<ProbeLink>& type);
};

class ProbeLinks : public Component {
public:
    std::vector<ProbeLink> links;
    Ref<Object> shared;
    LayerMask mask;
    static void describe(Type<ProbeLinks>& type);
};

class ProbeNeedy : public Component {
public:
    // Has no usable default: its description marks it as required.
    Ref<SceneObject> must;
    static void describe(Type<ProbeNeedy>& type);
};

class ProbeWave : public Asset {
public:
    int count = 0;
    Ref<SceneObject> enemy;
    // Refers to its own type, which lets records form a ring.
    Ref<ProbeWave> next;
    static void describe(Type<ProbeWave>& type);
};

/// A world whose content folder is a temporary folder the test writes files into.
class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() : platform_(Platform::forTests()) {
        // Set before any World exists, since worlds are built from this platform.
        platform_.contentFolder = platform_.dataFolder + "/content";
    }

    void write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = std::filesystem::path(platform_.contentFolder) / path;
        // Opening a file for writing does not create its folders, so "config/sub/c.lua" needs them
        // made first.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode stops the platform from changing line ends, which tests on "\r\n" and on
        // columns depend on. An existing file is replaced.
        std::ofstream(file, std::ios::binary) << text;
    }
    /// "<content folder>/<file>:<line>:<column>", as errors name places.
    std::string place(const std::string& file, int line, int column) const {
        return platform_.contentFolder + "/" + file + ":" + std::to_string(line) + ":" +
               std::to_string(column);
    }
    World& world() {
        // Built on first use and not in the constructor, so a test can write its files before the
        // World sees the folder.
        if (!world_) {
            world_ = std::make_unique<World>(platform_);
            scope_ = std::make_unique<World::Scope>(*world_);
        }
        return *world_;
    }
    Content& content() { return world().content(); }
    /// The error that loading the template at `path` throws, or "" when it loads.
    std::string templateError(std::string_view path);

    // Declared before the world, and so destroyed after it.
    Platform platform_;

private:
    std::unique_ptr<World> world_;
    // Must stay below world_: members are destroyed in reverse order, so the scope ends while its
    // World still exists.
    std::unique_ptr<World::Scope> scope_;
};

}  // namespace engine::contenttest

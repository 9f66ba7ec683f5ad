#include "BodyFit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ModelBaker.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "world/enemies/EnemyCollider.hpp"

namespace playtest {
namespace {

// A kind drawn as a slab 2 wide and 1 deep whose nose (+z) is made 0.4 ahead of its middle, as
// kinds are made nose first; in flight it turns to face the player, down the screen.
class BodyFitTest : public testing_support::WorldFixture {
protected:
    engine::SceneObject& kind(engine::Vector3 body, engine::Vector3 centre = {}) {
        engine::ModelBaker baker;
        baker.add({engine::Primitive::box,
                   {2, 0.5f, 1},
                   {0, 0, 0.4f},
                   engine::Quaternion::identity(),
                   engine::Color{1, 0, 0, 1}});
        baker.bakeInto(baked_);
        engine::SceneObject& root = world().createObject("enemy_test");
        root.transform().setPosition({5, 1, 7});  // where it stands does not matter
        engine::SceneObject& model = world().createObject("Model");
        model.transform().setParent(&root.transform(), false);
        model.addComponent<engine::MeshRenderer>().mesh = &baked_;
        auto& box = root.addComponent<engine::BoxCollider>();
        box.setSize(body);
        box.setCenter(centre);
        root.addComponent<zorbly::EnemyCollider>();
        return root;
    }

private:
    engine::Mesh baked_;
};

TEST_F(BodyFitTest, ABodyMustLieWithinWhatIsDrawnOfItAsItFlies) {
    struct Case {
        engine::Vector3 body, centre;
        std::vector<std::string> faults;
    } cases[] = {
        // Drawn, it covers x -1 to 1 and, turned to the player, z -0.9 to 0.1.
        {{2, 1, 1}, {0, 0, -0.4f}, {}},
        {{2.15f, 1, 0.8f}, {0, 0, -0.4f}, {}},  // within the margin
        {{2.6f, 1, 1},
         {0, 0, -0.4f},
         {"enemy_test: its body (2.60 x 1.00) stands out of its model (2.00 x 1.00) by 0.30 on the left, "
          "0.30 on the right"}},
        // Centred on the object, a box as deep as the model stands out on the far side.
        {{2, 1, 1},
         {},
         {"enemy_test: its body (2.00 x 1.00) stands out of its model (2.00 x 1.00) by 0.40 on the far "
          "side"}},
        {{1, 1, 2},
         {0, 0, -0.4f},
         {"enemy_test: its body (1.00 x 2.00) stands out of its model (2.00 x 1.00) by 0.50 on the side "
          "towards the player, 0.50 on the far side"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bodyFitFaults(kind(c.body, c.centre)), c.faults)
            << c.body.x << " x " << c.body.z << " at " << c.centre.z;
    }
}

TEST_F(BodyFitTest, ABodyWithNothingDrawnIsAFault) {
    engine::SceneObject& root = world().createObject("enemy_ghost");
    root.addComponent<engine::BoxCollider>();
    root.addComponent<zorbly::EnemyCollider>();
    EXPECT_EQ(bodyFitFaults(root),
              std::vector<std::string>{"enemy_ghost: rams the player but nothing of it is drawn"});
    // A volume that does not ram (no enemy collider) is no body.
    engine::SceneObject& plate = world().createObject("plate");
    plate.addComponent<engine::BoxCollider>().setSize({9, 9, 9});
    EXPECT_TRUE(bodyFitFaults(plate).empty());
}

}  // namespace
}  // namespace playtest

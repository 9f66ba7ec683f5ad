/*
 * Checks how the factory turns a name into a template, a pooled object or a plain copy, and how it
 * swaps materials for gold ones. Names are looked for in a hand-made list, in which case does not
 * count, and then among resource files in a temporary content folder. Pooled objects are lent and
 * parked again under a home object, and many outcomes are read from the recorded log. The gold
 * tests use another fixture and need a frame step before a swap shows.
 */
#include "world/factory/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "characters/CharacterSelectionController.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "support/LoggedWorld.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectTemplate.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/pools/PooledComponent.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

// A factory over a hand-made template list, with one resource-only template in its own content.
class FactoryTest : public ::testing::Test {
protected:
    FactoryTest() {
        writeContent("objectfactory/preflighed_asset_Crate.jsonc",
                     R"({ "components": [{ "type": "PooledComponent" }] })");
        // Several tests count log lines, so messages of every level have to get through.
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        engine::World& w = game.world();
        engine::SceneObject& listObject = w.createTemplate("Templates");
        list = &listObject.addComponent<ListOfTemplates>();
        // The empty name stands for a null entry, placed right after Boss_1 because the boot
        // warning names the entry before the gap. Plain gets no PooledComponent, so it can be
        // listed and still not be lent from a pool.
        for (const char* name : {"Boss_1", "", "Enemy_A", "Plain"}) {
            if (*name == 0) {
                list->templates.emplace_back();
                continue;
            }
            engine::SceneObject& t = w.createTemplate(name);
            if (std::string_view(name) != "Plain") t.addComponent<PooledComponent>();
            list->templates.emplace_back(&t);
        }
        home = &w.createObject("Home");
        factory = &w.createObject("Factory").addComponent<ObjectFactory>();
        factory->objectList = list;
        factory->objectHome = home;
    }

    // Static because it runs while the members are still being initialised, before the fixture's
    // constructor body; it needs only the folder handed to it.
    static engine::Platform platformWith(const engine::TemporaryFolder& folder) {
        engine::Platform platform = engine::Platform::forTests();
        platform.contentFolder = folder.path();
        return platform;
    }
    void writeContent(const std::string& path, const std::string& text) {
        std::filesystem::path file = std::filesystem::path(content.path()) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Adds one for each line that holds the text, however often the text occurs within that line.
    int linesContaining(std::string_view text) const {
        int count = 0;
        for (const auto& line : game.lines()) count += line.text.find(text) != std::string::npos;
        return count;
    }

    // Must be declared before the world, whose initialiser reads this folder's path. Members are
    // destroyed in reverse order, so the folder also outlives the world that reads from it.
    engine::TemporaryFolder content;
    testing_support::LoggedWorld game{platformWith(content)};
    ListOfTemplates* list = nullptr;
    engine::SceneObject* home = nullptr;
    ObjectFactory* factory = nullptr;
};

TEST_F(FactoryTest, BootWarnsOfAnEmptyEntryAndFindsListedNamesInAnyCase) {
    factory->bootstrap();
    EXPECT_EQ(linesContaining("NULL TEMPLATE IN OBJECT FACTORY! (right after 'Boss_1')"), 1);
    engine::SceneObject* a = factory->templateWithName("Enemy_A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(factory->templateWithName("enemy_a"), a);
    EXPECT_EQ(factory->templateWithName("ENEMY_A"), a);
}

TEST_F(FactoryTest, ResourcesAreLookedUpByTheNameAsAskedAndMissesAreNotCached) {
    factory->bootstrap();
    // The file's own spelling has to be asked for first, since the resource path is built from the
    // name as given. After that the cache answers for the lower-case form too.
    engine::SceneObject* crate = factory->templateWithName("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(linesContaining("RESOURCE LOADED : objectfactory/preflighed_asset_Crate"), 1);
    EXPECT_EQ(factory->templateWithName("crate"), crate);  // cached under the lower-cased name

    EXPECT_EQ(factory->templateWithName("Ghost"), nullptr);
    // The second miss logs again, which makes two lines: a failed name is looked up afresh each
    // time.
    EXPECT_EQ(factory->templateWithName("Ghost"), nullptr);
    EXPECT_EQ(
        linesContaining("Cannot find template with name: Ghost at objectfactory/preflighed_asset_Ghost"), 2);
}

TEST_F(FactoryTest, LendsParksAndFallsBackToTheDefault) {
    factory->bootstrap();
    engine::SceneObject* enemy = factory->pooledObject("enemy_a");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name(), "Enemy_A");
    factory->returnPooledObject(enemy);
    EXPECT_EQ(enemy->transform().parent(), &home->transform());
    EXPECT_FALSE(enemy->isActive());

    // The unknown name falls back to the default template's pool, and that pool lends the very
    // object parked above. The check therefore depends on the return having come first.
    EXPECT_EQ(factory->pooledObjectWithDefault("nobody", factory->templateWithName("Enemy_A")), enemy);
    EXPECT_EQ(factory->pooledObject("nobody"), nullptr);
    EXPECT_EQ(factory->pooledObject("Plain"), nullptr);  // not poolable
}

TEST_F(FactoryTest, ValidationKnowsOnlyListedNamesAndTheDumpNamesTheUnasked) {
    // The validation list can be built before the factory boots; it takes names from the template
    // list alone, so Crate fails although its resource file exists.
    factory->cacheValidationList();
    EXPECT_TRUE(factory->templateNameIsValid("BOSS_1"));
    EXPECT_FALSE(factory->templateNameIsValid("Crate"));

    factory->bootstrap();
    factory->templateWithName("Boss_1");
    factory->dumpRequestMap();
    // Three names are listed and one was asked for, which leaves two. The null entry is not
    // counted, and the names are printed in lower case.
    EXPECT_EQ(linesContaining(R"([OBJECT FACTORY] never requested: {2} ["enemy_a","plain"])"), 1);
}

TEST_F(FactoryTest, PlainCopiesStandWhereAskedAndPlaceholdersAreFilled) {
    factory->bootstrap();
    engine::SceneObject& parent = game.world().createObject("Parent");
    engine::SceneObject* copy =
        factory->createObject("boss_1", {1, 2, 3}, engine::Quaternion::identity(), &parent.transform());
    ASSERT_NE(copy, nullptr);
    // A copy made by the factory carries the template's plain name, without the "(Clone)" ending.
    EXPECT_EQ(copy->name(), "Boss_1");
    EXPECT_EQ(copy->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform().parent(), &parent.transform());
    EXPECT_EQ(factory->createObject("nobody", {}, engine::Quaternion::identity(), nullptr), nullptr);

    engine::SceneObject& holder = game.world().createObject("Holder", &parent.transform());
    holder.transform().setPosition({4, 0, 0});
    auto& placeholder = holder.addComponent<ObjectTemplate>();
    placeholder.templateKey = "Enemy_A";
    // The reference turns to none once its object is destroyed, so it can still be asked after the
    // step, when holder and placeholder must no longer be touched.
    engine::Ref<engine::SceneObject> held = &holder;
    engine::SceneObject* filled = factory->fillTemplate(placeholder);
    ASSERT_NE(filled, nullptr);
    // The filled object takes over the placeholder's position. The holder itself is gone only
    // after the next step.
    EXPECT_EQ(filled->transform().position(), engine::Vector3(4, 0, 0));
    game.step();
    EXPECT_TRUE(held.isNone());
}

TEST_F(FactoryTest, AGoldPiggyIsACopyOfTheCarouselsHeadWhateverTheResourcesHold) {
    // A resource file under the same name is the trap here: if the factory read it, the object
    // found would not be the carousel's head.
    writeContent("objectfactory/preflighed_asset_pilot_piggy_gold.jsonc", R"({ "name": "Wrong" })");
    engine::SceneObject& head = game.world().createTemplate("GoldPiggyHead");
    engine::SceneObject& carousel = game.world().createObject("Carousel");
    // The carousel stays inactive while it is put together, so its head template is already set
    // when the component becomes active.
    carousel.setActive(false);
    carousel.addComponent<CharacterSelectionController>().goldPiggyHeadTemplate = &head;
    carousel.setActive(true);
    factory->bootstrap();
    engine::SceneObject* found = factory->templateWithName("pilot_piggy_gold");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name(), "GoldPiggyHead(Clone)");
}

}  // namespace
}  // namespace zorbly

namespace zorbly {
namespace {

class GoldSwapTest : public MoverFixture {
public:
    GoldSwapTest() {
        replaced.setName("enemy_red");
        gold.setName("gold");
        other.setName("grass");
        factory->goldModeReplacedMaterial = &replaced;
        factory->goldModeMaterial = &gold;
        game->playerIsActive = true;
    }
    engine::Material replaced, gold, other, redVariant;
};

TEST_F(GoldSwapTest, AGoldObjectSwapsOnlyMatchingMaterialsOnTheNextFrameAndRevertsThem) {
    // This is a different material object whose name merely contains "enemy_red", so the swap has
    // to match by name and not by identity.
    redVariant.setName("enemy_red_dark");
    engine::SceneObject& enemy = world().createObject("Enemy");
    auto& body = enemy.addComponent<engine::MeshRenderer>();
    body.sharedMaterial = &redVariant;
    auto& wing = world().createObject("Wing", &enemy.transform()).addComponent<engine::MeshRenderer>();
    wing.sharedMaterial = &other;
    factory->makeObjectGold(&enemy);
    // The request alone changes nothing yet; the swap shows after the next step.
    EXPECT_EQ(body.sharedMaterial.get(), &redVariant);
    step();
    EXPECT_EQ(body.sharedMaterial.get(), &gold);
    EXPECT_EQ(wing.sharedMaterial.get(), &other);
    factory->revertGoldObject(&enemy);
    step();
    // The body gets back its own dark variant and not the material named in the factory's setting,
    // so the swap has to remember what each renderer wore.
    EXPECT_EQ(body.sharedMaterial.get(), &redVariant);
}

}  // namespace
}  // namespace zorbly

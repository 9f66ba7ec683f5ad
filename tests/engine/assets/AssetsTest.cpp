/*
 * Exercises loading content by path: records, joined texts, files claimed by a custom loader,
 * scenes and templates. Each test writes its files first and then calls content(), whose first
 * call builds the world that reads them. Paths leave out the file ending, so one name can stand
 * for a record, a text, a template or a whole folder. Results are checked through object identity,
 * field values and the places that errors and text lines report.
 */
#include "engine/assets/ContentFixture.hpp"

namespace engine::contenttest {
namespace {

using Assets = ContentFixture;

TEST_F(Assets, RecordsAreSharedAndMayNameEachOther) {
    write("enemies/drone.jsonc", "{}");
    // The two waves refer to each other, so a loader that finished every reference before sharing
    // the record would never end.
    write("waves/first.jsonc",
          R"({ "type": "ProbeWave", "count": 3, "enemy": "@enemies/drone", "next": "@waves/second" })");
    write("waves/second.jsonc", R"({ "type": "ProbeWave", "next": "@waves/first" })");
    ProbeWave& first = content().asset<ProbeWave>("waves/first");
    EXPECT_EQ(&content().asset<ProbeWave>("waves/first"), &first);
    EXPECT_EQ(first.name(), "first");
    EXPECT_EQ(first.path(), "waves/first");
    EXPECT_EQ(first.count, 3);
    // An "@" reference to a template resolves to the very object templateAt returns, not to a copy
    // of it.
    EXPECT_EQ(first.enemy.get(), &content().templateAt("enemies/drone"));
    ASSERT_TRUE(first.next);
    EXPECT_EQ(first.next->next.get(), &first);
    first.count = 4;  // one mutable instance per world
    EXPECT_EQ(content().asset<ProbeWave>("waves/first").count, 4);
    // Asking for existing content as the wrong kind throws just as a missing path does: a record
    // is neither a text nor a template.
    EXPECT_THROW(content().text("waves/first"), ContentError);
    EXPECT_THROW(content().asset<ProbeWave>("waves/none"), ContentError);
    EXPECT_THROW(content().templateAt("waves/first"), ContentError);

    auto made = std::make_unique<ProbeWave>();  // content made in code joins the rest
    made->count = 9;
    content().add("generated/extra", std::move(made));
    EXPECT_TRUE(content().exists("generated/extra"));
    // The name is taken from the last part of the path given to add, as it is for records read
    // from files.
    EXPECT_EQ(content().asset<ProbeWave>("generated/extra").name(), "extra");
    EXPECT_EQ(content().asset<ProbeWave>("generated/extra").count, 9);
}

TEST_F(Assets, TextsKeepTheirLineEndingsAndFoldersJoinInNameOrder) {
    write("notes.txt", "one\r\ntwo\r\n");
    write("config/b-shop.lua", "shop = 1\n");
    write("config/a.core.lua", "core = 1");  // no line break at the end: one is added
    write("config/sub/c.lua", "never\n");
    write("config/a.lua", "first = 1\r\n");
    EXPECT_EQ(content().text("notes").text(), "one\r\ntwo\r\n");
    // The order goes by file name, so "a.core.lua" comes before "a.lua" because 'c' sorts before
    // 'l'. The file in config/sub is left out: a folder joins its direct files alone. Existing
    // line endings stay, so "\r\n" and "\n" can both occur in the whole.
    EXPECT_EQ(content().text("config").text(), "core = 1\nfirst = 1\r\nshop = 1\n");
    EXPECT_EQ(content().text("config/sub/c").text(), "never\n");
    // Each line of the whole is known by its own file and line, the added line break counted.
    const TextAsset& joined = content().text("config");
    const std::string folder = content().folder() + "/config/";
    EXPECT_EQ(joined.placeOfLine(0), folder + "a.core.lua:1");
    EXPECT_EQ(joined.placeOfLine(1), folder + "a.lua:1");
    EXPECT_EQ(joined.placeOfLine(2), folder + "b-shop.lua:1");
    EXPECT_EQ(content().text("notes").placeOfLine(1), content().folder() + "/notes.txt:2");
}

/// Makes a blob from any file of its endings, refusing the text "bad".
class BlobLoader final : public AssetLoader {
public:
    class Blob final : public Asset {
    public:
        std::string bytes;
    };
    std::vector<std::string> extensions() const override { return {".blob", ".model.jsonc"}; }
    std::unique_ptr<Asset> load(World&, const std::string&, const std::string& bytes) override {
        // An ordinary exception, not a ContentError: the content has to turn it into one that
        // names the file.
        if (bytes == "bad") throw std::runtime_error("not a blob");
        auto blob = std::make_unique<Blob>();
        blob->bytes = bytes;
        return blob;
    }
};

TEST_F(Assets, LoadersClaimTheirEndingsTheLongestFirst) {
    write("models/ship.model.jsonc", "{ \"parts\": [] }");
    write("sprites/star.blob", "star");
    write("sprites/broken.blob", "bad");
    content().addLoader(std::make_shared<BlobLoader>());
    // The longer ending wins, so the path is "models/ship" and not "models/ship.model", and the
    // blob holds the file's text unparsed.
    EXPECT_EQ(content().asset<BlobLoader::Blob>("models/ship").bytes, "{ \"parts\": [] }");
    // The same file can still be read as plain data by readNode, even though a loader claims it.
    EXPECT_EQ(content().readNode("models/ship").find("parts")->size(), 0u);
    EXPECT_EQ(content().asset<BlobLoader::Blob>("sprites/star").bytes, "star");
    try {
        content().asset<BlobLoader::Blob>("sprites/broken");
        FAIL();
    } catch (const ContentError& error) {
        // The loader's message arrives behind the file's path, with no line or column, since the
        // loader gave none.
        EXPECT_EQ(std::string(error.what()), platform_.contentFolder + "/sprites/broken.blob: not a blob");
    }
}

TEST_F(Assets, ScenesPutTheirObjectsIntoTheSceneAwakeAndLinked) {
    write(
        "ui/panel.jsonc",
        R"({ "name": "Panel", "children": [{ "name": "Label", "components": [{ "type": "ProbeLabel" }] }] })");
    write("scenes/main.jsonc", R"({ "scene": [
        "ui/panel",
        { "name": "Hud", "components": [{ "type": "ProbeLinks", "links": [{ "target": "/Panel", "labels": ["/Panel/Label"] }] }] },
    ] })");
    content().instantiateScene("scenes/main");
    // One root for each entry of the scene list, in its order, whether the entry is a template
    // path or an object written in place.
    const auto roots = world().roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Panel");
    EXPECT_EQ(roots[1]->name(), "Hud");
    EXPECT_TRUE(roots[0]->isActiveInHierarchy());
    auto* label = roots[0]->getComponentInChildren<ProbeLabel>();
    ASSERT_NE(label, nullptr);
    // A count of exactly 1 rules out both a missed awake and a second one.
    EXPECT_EQ(label->awakened, 1);
    const ProbeLink& link = roots[1]->getComponent<ProbeLinks>()->links.at(0);
    // The leading "/" looks a name up from the scene's roots, so Hud can point at Panel, which is
    // outside its own tree. The label reference takes the component of the object named.
    EXPECT_EQ(link.target.get(), roots[0]);
    EXPECT_EQ(link.labels.at(0).get(), label);
    // A template is not a scene, even though its file loads.
    EXPECT_THROW(content().instantiateScene("ui/panel"), ContentError);
}

// A built scene lets go of the files it read; what is built later reads them again.
TEST_F(Assets, TemplatesBuiltAfterASceneStillFindTheFilesItRead) {
    write("ui/panel.jsonc", R"({ "name": "Panel", "children": [{ "name": "Label" }] })");
    write("ui/wide.jsonc", R"({ "extends": "ui/panel", "children": [{ "name": "Extra" }] })");
    write("scenes/main.jsonc", R"({ "scene": ["ui/panel"] })");
    content().instantiateScene("scenes/main");
    const SceneObject& wide = content().templateAt("ui/wide");
    // The base's Label is kept and Extra, having another name, is added beside it, which gives 2.
    EXPECT_EQ(wide.transform().childCount(), 2u);
    EXPECT_EQ(content().readNode("ui/panel").find("name")->asText(), "Panel");
    content().instantiateScene("scenes/main");
    // Two builds of the scene leave two Panel roots; the template loaded between them adds none.
    EXPECT_EQ(world().roots().size(), 2u);
}

}  // namespace
}  // namespace engine::contenttest

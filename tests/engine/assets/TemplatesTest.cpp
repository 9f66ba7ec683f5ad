/*
 * Small JSON content files are written through the fixture, turned into object trees by content(),
 * and compared with what the text asked for. A template is asked for by its path without the
 * extension, and building it follows its "extends" chain, filling in parameters on the way. The
 * kit written by writeKit is such a chain of three files, and the tests on ui/ paths write it
 * before they ask for anything. Some tests then copy a template into the world or look names up
 * with resolve, exists and list, and the last one times a large batch.
 */
#include <time.h>

#include "engine/assets/ContentFixture.hpp"

namespace engine::contenttest {
namespace {

class Templates : public ContentFixture {
protected:
    // The files form a chain: pause extends dialog, and dialog's Close child extends button. A
    // value can cross two of them: pause's "heading" (PAUSED) is passed as dialog's "title", which
    // becomes the text of Frame/Title.
    void writeKit() const {
        // A parameter can stand for a whole array, as "$onClick" does, and not only for text.
        // "Label" in the button component is no parameter: it names the child object below it,
        // which is found again wherever the button is used.
        write("ui/kit/button.jsonc", R"({
            "params": { "label": "OK", "onClick": [] },
            "components": [{ "type": "ProbeButton", "onClick": "$onClick", "label": "Label" }],
            "children": [{ "name": "Label", "components": [{ "type": "ProbeLabel", "text": "$label" }] }],
        })");
        // Close passes only a label, so its onClick keeps the button's own default, the empty
        // list.
        write("ui/kit/dialog.jsonc", R"({
            "params": { "title": "TITLE" },
            "children": [
                { "name": "Frame", "children": [
                    { "name": "Title", "components": [{ "type": "ProbeLabel", "text": "$title" }] } ] },
                { "name": "Close", "extends": "ui/kit/button", "with": { "label": "X" } },
            ],
        })");
        // Parameters pass on; an extension changes a base's child by name and appends its own.
        write("ui/pause.jsonc", R"({
            "name": "PausedGamePanel", "extends": "ui/kit/dialog", "with": { "title": "$heading" },
            "params": { "heading": "PAUSED" },
            "children": [
                { "name": "Frame", "scale": [2, 2, 2],
                  "children": [{ "name": "Title", "components": [{ "type": "ProbeLabel", "colour": "#FF0000" }] }] },
                { "name": "Resume", "extends": "ui/kit/button",
                  "with": { "label": "RESUME", "onClick": ["Resume:ProbeButton.press", "Close:pressBy"] } },
            ],
        })");
    }

    // The path is a chain of child names below root, split by slashes. It has to exist, since the
    // result of find is used without a check.
    static SceneObject& child(SceneObject& root, std::string_view path) {
        return root.transform().find(path)->sceneObject();
    }
    template <class T>
    static T& component(SceneObject& root, std::string_view path) {
        // The component has to exist too. A reference comes back, not a copy, so that tests can
        // compare addresses with what a link points at.
        return *child(root, path).getComponent<T>();
    }
};

// Covers one file with no base: its fields, its children, and that the result stays outside the
// world.
TEST_F(Templates, BuildsAnObjectTreeThatNeverWakes) {
    // A layer's place in this list is its number: Default is 0, ui is 1 and enemies is 2. The
    // layer and mask checks below depend on this order.
    write("physics/layers.jsonc", R"({ "layers": ["Default", "ui", "enemies"], "meet": {} })");
    // The second child is left without a name on purpose of the check below, which expects it to
    // be called "Object".
    write("enemies/drone.jsonc", R"({
        "tag": "Enemy", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2], "active": false,
        "layer": "enemies",
        "components": [{ "type": "ProbeLabel", "text": "drone", "enabled": false },
                       { "type": "ProbeLinks", "mask": ["Default", "enemies"] }],
        "children": [{ "name": "Body" }, { "components": [] }],
    })");
    SceneObject& drone = content().templateAt("enemies/drone");
    EXPECT_EQ(&content().templateAt("enemies/drone"), &drone);  // built once
    EXPECT_TRUE(drone.isTemplate());
    EXPECT_EQ(drone.name(), "drone");  // named after its file
    EXPECT_EQ(drone.tag(), "Enemy");
    EXPECT_FALSE(drone.isActive());
    EXPECT_EQ(drone.layer(), 2);
    // Default sets bit 0 and enemies bit 2, so the mask is 1 + 4 = 0b101; ui, bit 1, stays clear.
    EXPECT_EQ(drone.getComponent<ProbeLinks>()->mask.bits, 0b101u);
    EXPECT_EQ(drone.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(drone.transform().localRotation(), Quaternion::euler(0, 90, 0));
    EXPECT_EQ(drone.transform().localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(drone.transform().childCount(), 2u);
    EXPECT_EQ(drone.transform().child(0).sceneObject().name(), "Body");
    EXPECT_EQ(drone.transform().child(1).sceneObject().name(), "Object");
    auto* label = drone.getComponent<ProbeLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "drone");
    EXPECT_FALSE(label->enabled());
    // Building attaches the component but does not wake it, so its counter is still zero.
    EXPECT_EQ(label->awakened, 0);
    // A template is not one of the world's roots, even after it was built and read.
    EXPECT_TRUE(world().roots().empty());
}

// Follows the pause panel through both of its bases, checking first the shape of the tree, then
// the values, then where the links lead.
TEST_F(Templates, ExtendWithParametersAndChangeTheirBase) {
    writeKit();
    SceneObject& pause = content().templateAt("ui/pause");
    EXPECT_EQ(pause.name(), "PausedGamePanel");
    // Frame and Close come from the dialog and keep their places. The panel's own Frame has the
    // same name, so it changes that child and adds none; Resume matches nothing and goes to the
    // end.
    ASSERT_EQ(pause.transform().childCount(), 3u);
    EXPECT_EQ(pause.transform().child(0).sceneObject().name(), "Frame");
    EXPECT_EQ(pause.transform().child(1).sceneObject().name(), "Close");
    EXPECT_EQ(pause.transform().child(2).sceneObject().name(), "Resume");
    EXPECT_EQ(child(pause, "Frame").transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(component<ProbeLabel>(pause, "Frame/Title").text, "PAUSED");  // through two files' parameters
    // The panel's file gives this label a colour and no text. The text checked above is still
    // there, so the two ProbeLabel entries were merged into one component.
    EXPECT_EQ(component<ProbeLabel>(pause, "Frame/Title").colour, Color::red());
    EXPECT_EQ(component<ProbeLabel>(pause, "Close/Label").text, "X");
    EXPECT_EQ(component<ProbeLabel>(pause, "Resume/Label").text, "RESUME");
    // The button asked for by itself still has its default, so the values passed by its users did
    // not leak into it.
    EXPECT_EQ(component<ProbeLabel>(content().templateAt("ui/kit/button"), "Label").text, "OK");

    // "Label" was written in the button's file: it is the label of each button, wherever it is.
    EXPECT_EQ(component<ProbeButton>(pause, "Resume").label.get(),
              &component<ProbeLabel>(pause, "Resume/Label"));
    // The same holds two files down: Close is a button inside the dialog, inside the panel.
    EXPECT_EQ(component<ProbeButton>(pause, "Close").label.get(),
              &component<ProbeLabel>(pause, "Close/Label"));
    // The calls were written in the pause panel's file: their targets start at its root.
    const auto& calls = component<ProbeButton>(pause, "Resume").onClick.calls();
    ASSERT_EQ(calls.size(), 2u);
    // "Resume:ProbeButton.press" splits into an object path, a component type and an operation.
    // The path starts at the panel's root although the list was handed to a button below it.
    EXPECT_EQ(calls[0].target.get(), &child(pause, "Resume"));
    EXPECT_EQ(calls[0].component, "ProbeButton");
    EXPECT_EQ(calls[0].operation, "press");
    EXPECT_EQ(calls[1].target.get(), &child(pause, "Close"));
    // "Close:pressBy" has no dot, so no component type is named and the field stays empty.
    EXPECT_EQ(calls[1].component, "");
}

// A copy's links have to lead to objects within the copy. If they still led into the template,
// pressing a copied button would change the template.
TEST_F(Templates, CopiesPointIntoThemselves) {
    writeKit();
    // Plain strings are paths from this object's root, with a component type after a colon where
    // one is given. The "@" form names another template by its content path, and null leaves a
    // link empty.
    write("ui/links.jsonc", R"({
        "components": [{ "type": "ProbeLinks", "shared": "@ui/kit/button",
            "links": [{ "target": "Panel/Resume", "labels": ["Panel/Resume/Label", null, "Panel/Frame/Title:ProbeLabel"] }, null] }],
        "children": [{ "name": "Panel", "extends": "ui/pause" }],
    })");
    SceneObject& original = content().templateAt("ui/links");
    SceneObject& copy = world().instantiate(original);
    EXPECT_FALSE(copy.isTemplate());
    const auto& links = copy.getComponent<ProbeLinks>()->links;
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].target.get(), &child(copy, "Panel/Resume"));
    // A null keeps its slot, so the third label stays at index 2.
    ASSERT_EQ(links[0].labels.size(), 3u);
    EXPECT_EQ(links[0].labels[0].get(), &component<ProbeLabel>(copy, "Panel/Resume/Label"));
    EXPECT_TRUE(links[0].labels[1].isNone());
    EXPECT_EQ(links[0].labels[2].get(), &component<ProbeLabel>(copy, "Panel/Frame/Title"));
    EXPECT_TRUE(links[1].target.isNone());
    // This link leads out of the tree that was copied, so it still points at the one shared button
    // template.
    EXPECT_EQ(copy.getComponent<ProbeLinks>()->shared.get(), &content().templateAt("ui/kit/button"));
    // The target was found from the root of Panel when the template was built, and now leads to
    // the copy's own Resume.
    EXPECT_EQ(component<ProbeButton>(copy, "Panel/Resume").onClick.calls()[0].target.get(),
              &child(copy, "Panel/Resume"));
    // Raising runs both calls. The first presses Resume itself; the second goes to Close and so
    // adds nothing to the count below.
    component<ProbeButton>(copy, "Panel/Resume").onClick.raise();
    EXPECT_EQ(component<ProbeButton>(copy, "Panel/Resume").presses, 1);
    EXPECT_EQ(component<ProbeButton>(original, "Panel/Resume").presses, 0);
}

// The same path string may lead to a template or to an asset, and resolve gives null where it
// finds neither.
TEST_F(Templates, ResolveNamesTemplatesAndAssetsOrNothing) {
    writeKit();
    write("waves/one.jsonc", R"({ "type": "ProbeWave" })");
    write("scenes/main.jsonc", R"({ "scene": [] })");
    EXPECT_EQ(content().resolve("ui/kit/button"), &content().templateAt("ui/kit/button"));
    EXPECT_EQ(content().resolve("waves/one"), &content().asset<ProbeWave>("waves/one"));
    EXPECT_EQ(content().resolve("ui/kit/missing"), nullptr);
    // The scene file exists, but it is neither a template nor an asset.
    EXPECT_EQ(content().resolve("scenes/main"), nullptr);
    EXPECT_EQ(content().resolve("UI/kit/button"), nullptr);  // paths are case-sensitive keys
    // The path is not tidied up first, so ".." does not lead back to the button.
    EXPECT_EQ(content().resolve("ui/kit/../kit/button"), nullptr);
    EXPECT_TRUE(content().exists("ui/kit/dialog"));
    // Folders count as existing too, while a path that still has its extension does not.
    EXPECT_TRUE(content().exists("ui/kit"));
    EXPECT_FALSE(content().exists("ui/kit/dialog.jsonc"));
    // The list goes down into subfolders and gives paths in the form templateAt takes. The
    // comparison fixes their order as well.
    EXPECT_EQ(content().list("ui"), (std::vector<std::string>{"ui/kit/button", "ui/kit/dialog", "ui/pause"}));
}

// Each panel extends the pause panel and adds one more button, so a build goes through four files.
TEST_F(Templates, HundredsBuildWellUnderASecond) {
    writeKit();
    constexpr int count = 300;
    for (int i = 0; i < count; ++i) {
        // Doubled braces are how fmt writes a single one; only the two plain pairs take the
        // number. Panel 7 gets the heading "P7" and the label "E7".
        write(fmt::format("many/panel{}.jsonc", i),
              fmt::format(R"({{ "extends": "ui/pause", "with": {{ "heading": "P{}" }},
            "children": [{{ "name": "Extra", "extends": "ui/kit/button", "with": {{ "label": "E{}" }} }}] }})",
                          i, i));
    }
    // The processor time of this thread, which other programs on the machine do not stretch as
    // they do the wall clock.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    // The clock starts once the files are written, so only listing and building them are measured.
    const double start = cpuSeconds();
    for (const std::string& path : content().list("many")) content().templateAt(path);
    EXPECT_LT(cpuSeconds() - start, 1.0);
    // A spot check that the batch was really built: "P7" went from heading to title to text.
    EXPECT_EQ(component<ProbeLabel>(content().templateAt("many/panel7"), "Frame/Title").text, "P7");
}

}  // namespace
}  // namespace engine::contenttest

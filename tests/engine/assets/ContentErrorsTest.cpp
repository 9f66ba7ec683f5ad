/*
 * Feeds faulty content to the loader and checks that each fault is reported with its file, line
 * and column. One test goes through a table of small file sets, each loaded as a template in a
 * world of its own, where loading stops at an error. The other fills one folder with good and bad
 * files and expects checkAll to collect the faults of all of them in one run. Both compare only as
 * much of a message as they list, so an error may say more.
 */
#include "engine/assets/ContentFixture.hpp"

namespace engine::contenttest {
namespace {

using ContentErrorsTest = ContentFixture;

// One fault to provoke: the files to write and the error that loading the first of them must give.
// The other files are there for the first to refer to.
struct BadCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // the first is loaded
    const char* error;                                       // "<file>:<line>:<column>: <message>"
};

// clang-format off
const std::vector<BadCase>& badCases() {
    // The column points at what the message is about. A fault in a value is reported at the value,
    // not at its key: in the "unknown field" case "txt" starts at column 42 but its value at 49. A
    // component of unknown type, or one lacking a required field, is reported at its opening
    // brace, column 18. A fault in a call is reported at its entry in the onClick list, column 55.
    static const std::vector<BadCase> cases = {
        {"broken JSON", {{"a.jsonc", "{\n  \"name\": \"A\",,\n}"}},
         "a.jsonc:2:15: expected a key"},
        {"unknown type", {{"a.jsonc", R"({ "components": [{ "type": "Nope" }] })"}},
         "a.jsonc:1:18: unknown component type \"Nope\""},
        {"unknown field", {{"a.jsonc", R"({ "components": [{ "type": "ProbeLabel", "txt": "x" }] })"}},
         "a.jsonc:1:49: ProbeLabel has no field \"txt\"; its fields: text, colour"},
        {"wrong kind", {{"a.jsonc", R"({ "components": [{ "type": "ProbeLabel", "text": 5 }] })"}},
         "a.jsonc:1:50: expected a text, found a number"},
        {"unknown key", {{"a.jsonc", R"({ "colour": 5 })"}},
         "a.jsonc:1:13: an object has no \"colour\""},
        {"required field left out", {{"a.jsonc", R"({ "components": [{ "type": "ProbeNeedy" }] })"}},
         "a.jsonc:1:18: ProbeNeedy needs the field \"must\""},
        {"unknown operation", {{"a.jsonc", R"({ "components": [{ "type": "ProbeButton", "onClick": ["B:ProbeButton.fly"] }], "children": [{ "name": "B" }] })"}},
         "a.jsonc:1:55: ProbeButton has no operation \"fly\""},
        {"unknown component of a call", {{"a.jsonc", R"({ "components": [{ "type": "ProbeButton", "onClick": ["B:Nope.press"] }], "children": [{ "name": "B" }] })"}},
         "a.jsonc:1:55: unknown component type \"Nope\""},
        {"a call its target cannot answer", {{"a.jsonc", R"({ "components": [{ "type": "ProbeButton", "onClick": ["B:ProbeButton.press"] }], "children": [{ "name": "B" }] })"}},
         "a.jsonc:1:55: B has no component that answers press"},
        {"an argument for an operation that takes none", {{"a.jsonc", R"({ "components": [{ "type": "ProbeButton", "onClick": [{ "target": ".", "component": "ProbeButton", "operation": "press", "argument": 1 }] }] })"}},
         "a.jsonc:1:55: ProbeButton.press takes no argument"},
        {"unknown asset", {{"a.jsonc", R"({ "components": [{ "type": "ProbeLinks", "shared": "@nothing/here" }] })"}},
         "a.jsonc:1:52: no template or asset \"nothing/here\""},
        {"unknown reference", {{"a.jsonc", R"({ "components": [{ "type": "ProbeNeedy", "must": "Missing/Child" }] })"}},
         "a.jsonc:1:50: no object \"Missing/Child\" under a"},
        {"unknown scene object", {{"a.jsonc", R"({ "components": [{ "type": "ProbeNeedy", "must": "/Menus" }] })"}},
         "a.jsonc:1:50: no object \"/Menus\" in the scene"},
        {"a component the object lacks", {{"a.jsonc", R"({ "components": [{ "type": "ProbeNeedy", "must": ".:ProbeLabel" }] })"}},
         "a.jsonc:1:50: a has no ProbeLabel"},
        {"a reference of the wrong kind", {{"a.jsonc", R"({ "components": [{ "type": "ProbeButton", "label": "." }] })"}},
         "a.jsonc:1:52: \".\" is not a ProbeLabel"},
        {"unknown layer", {{"a.jsonc", R"({ "layer": "Nowhere" })"}},
         "a.jsonc:1:12: unknown layer \"Nowhere\""},
        {"a template that extends itself", {{"a.jsonc", R"({ "extends": "a" })"}},
         "a.jsonc:1:14: template \"a\" extends itself: a -> a"},
        {"templates that extend each other", {{"a.jsonc", R"({ "extends": "b" })"}, {"b.jsonc", "{\n \"extends\": \"a\" }"}},
         "b.jsonc:2:13: template \"a\" extends itself: a -> b -> a"},
        {"a missing base", {{"a.jsonc", R"({ "extends": "ui/none" })"}},
         "a.jsonc:1:14: no template \"ui/none\""},
        {"an undeclared parameter", {{"a.jsonc", R"({ "extends": "b", "with": { "size": 1 } })"}, {"b.jsonc", "{}"}},
         "a.jsonc:1:37: the template has no parameter \"size\"; it declares none"},
        {"an undeclared parameter beside declared ones", {{"a.jsonc", R"({ "extends": "b", "with": { "lable": 1 } })"}, {"b.jsonc", R"({ "params": { "label": "OK", "colour": "#FFF" } })"}},
         "a.jsonc:1:38: the template has no parameter \"lable\"; its parameters: label, colour"},
        {"an unknown parameter", {{"a.jsonc", R"({ "tag": "$size" })"}},
         "a.jsonc:1:10: unknown parameter \"$size\""},
        {"a record for a template", {{"a.jsonc", R"({ "extends": "w" })"}, {"w.jsonc", R"({ "type": "ProbeWave" })"}},
         "a.jsonc:1:14: \"w\" is a data asset, not a template"},
    };
    return cases;
}
// clang-format on

TEST_F(ContentErrorsTest, BadContentIsRefusedWithItsFileAndPlace) {
    // Nothing may carry over between cases, as nearly all of them use the name a.jsonc. The folder
    // is emptied first, and each case has a new World, so no template loaded earlier can answer
    // for the new file. The files are written before the World is made.
    for (const BadCase& bad : badCases()) {
        std::filesystem::remove_all(platform_.contentFolder);
        for (const auto& [file, text] : bad.files) write(file, text);
        World world(platform_);
        World::Scope scope(world);
        std::string error;
        try {
            // File names in the table must have a single letter before the dot, because the path
            // is cut to one character: "a.jsonc" is loaded as "a".
            world.content().templateAt(std::string_view(bad.files[0].first).substr(0, 1));
        } catch (const ContentError& failure) {
            error = failure.what();
        }
        // The table holds places relative to the content folder, so the folder is put in front to
        // match the full path in the error.
        const std::string expected = platform_.contentFolder + "/" + bad.error;
        // If nothing was thrown, error is still empty and the check fails, so content that is
        // wrongly accepted shows up here too.
        EXPECT_NE(error.find(expected), std::string::npos)
            << bad.what << "\n  wanted: " << expected << "\n  got: " << error;
    }
}

TEST_F(ContentErrorsTest, CheckAllReportsEveryFaultOfEveryFile) {
    // On its own this template has no /Menus to find, yet no error is expected for it: a path into
    // the scene can only be judged where a scene supplies the objects. The Hud below has the same
    // reference and does find its target.
    write("good.jsonc", R"({ "components": [{ "type": "ProbeNeedy", "must": "/Menus/Pause" }] })");
    write("scenes/main.jsonc", R"({ "scene": [
        { "name": "Menus", "children": [{ "name": "Pause" }] },
        { "name": "Hud", "components": [{ "type": "ProbeNeedy", "must": "/Menus/Pause" }] },
    ] })");
    // Two faults in one file: the unknown type at column 18 must not keep the wrong text at column
    // 70 from being reported.
    write("bad/one.jsonc", R"({ "components": [{ "type": "Nope" }, { "type": "ProbeLabel", "text": 1 }] })");
    // Ends where a value should begin, so the place is just past the last character, column 11.
    write("bad/two.jsonc", "{ \"name\": ");
    write("bad/three.jsonc", R"({ "type": "ProbeWave", "count": "many" })");
    write("bad/four.jsonc", R"({ "scene": ["bad/none"] })");
    // The place is that of the second "good", at column 21, not the first at 13.
    write("bad/five.jsonc", R"({ "scene": ["good", "good"] })");
    write("physics/layers.jsonc", R"({ "layers": ["Default"], "meet": {} })");  // read by its own reader
    write("tables/rows.jsonc", R"({ "rows": [] })");
    // Both files would answer to the path "clash". That fault belongs to no line, so its message
    // has no place in front.
    write("clash.jsonc", "{}");
    write("clash.txt", "text");
    // This file is neither a template nor a record nor a scene. Reading it has to come before
    // checkAll, which is then expected to report nothing for it.
    content().readNode("tables/rows");  // code reads it as plain data
    const std::vector<std::string> errors = content().checkAll();
    const std::vector<std::string> expected = {
        "clash.jsonc and clash.txt are both the content \"clash\"",
        place("bad/five.jsonc", 1, 21) + ": \"good\" is listed twice",
        place("bad/four.jsonc", 1, 13) + ": no template \"bad/none\"",
        place("bad/one.jsonc", 1, 18) + ": unknown component type \"Nope\"",
        place("bad/one.jsonc", 1, 70) + ": expected a text",
        place("bad/three.jsonc", 1, 33) + ": expected a whole number",
        place("bad/two.jsonc", 1, 11) + ": expected a value",
    };
    // The equal count catches errors that should not be there, such as one for good.jsonc, while
    // the loop below catches missing ones. Their order is left open.
    EXPECT_EQ(errors.size(), expected.size());
    for (const std::string& line : expected) {
        // The message may go on after the listed text, hence starts_with and not equality.
        EXPECT_TRUE(
            std::ranges::any_of(errors, [&](const std::string& error) { return error.starts_with(line); }))
            << "missing: " << line << "\n  got:\n"
            << fmt::format("{}", fmt::join(errors, "\n"));
    }
}

}  // namespace
}  // namespace engine::contenttest

/*
 * Checks the game's configuration text line by line against what its commands accept, and reports
 * each misfit with its place. A line is split into tokens, its command is looked up in the
 * dispatcher and then in a table of shapes, and each value is tested by its kind, names against
 * the registries of the world. A second pass follows the scripts run at boot and finds environment
 * keys that are set twice. The world must have booted before the check, or names that the text
 * itself defines would count as unknown.
 */
#include "ConfigTextCheck.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>

#include "characters/SpecialCharacterController.hpp"
#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/DateTime.hpp"
#include "engine/values/NumberText.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace playtest {

namespace {

/// What a reader makes of one value.
enum class Kind : std::uint8_t {
    text,
    number,        // any number: 1.5, -2, 3e2
    whole,         // a whole number
    flag,          // yes or no
    date,          // YYYY-MM-DD
    range,         // LOW-HIGH, whole numbers
    wholeList,     // whole numbers joined by "|"
    numberList,    // numbers joined by "|"
    enemy,         // a kind the enemy list names, with a template of its own
    lootTable,     // a loot table, plain or chunked
    pilot,         // a pilot of the roster
    pickup,        // a template of the object factory, or "none"
    templateName,  // a template of the object factory
    script,        // a script of the configuration text
};

/// What a command's reader takes: the kinds of its values in order, how many of them it needs, and
/// the kind of any number of values after them, when it takes more.
struct Shape {
    // Needed is never more than the number of values. A line may have any count from needed up to
    // that number, or beyond it when there is a kind for more.
    std::vector<Kind> values;
    std::size_t needed = 0;
    std::optional<Kind> more;
};

// Turns a word of the shape table into its kind. A word that is not listed throws from at(), so a
// slip in the table shows as soon as the shapes are first built.
Kind kindNamed(std::string_view word) {
    static const std::unordered_map<std::string_view, Kind> kinds = {{"text", Kind::text},
                                                                     {"number", Kind::number},
                                                                     {"whole", Kind::whole},
                                                                     {"flag", Kind::flag},
                                                                     {"date", Kind::date},
                                                                     {"range", Kind::range},
                                                                     {"wholes", Kind::wholeList},
                                                                     {"numbers", Kind::numberList},
                                                                     {"enemy", Kind::enemy},
                                                                     {"loot", Kind::lootTable},
                                                                     {"pilot", Kind::pilot},
                                                                     {"pickup", Kind::pickup},
                                                                     {"template", Kind::templateName},
                                                                     {"script", Kind::script}};
    return kinds.at(word);
}

/// "enemy number whole text..." : a kind per value; "?" after a kind makes it and those after it
/// optional; "..." after the last, any number more of that kind.
Shape shapeOf(std::string_view spec) {
    Shape shape;
    bool optional = false;
    for (const std::string& word : zorbly::text::split(spec, " ")) {
        std::string_view kind = word;
        if (kind.ends_with("...")) {
            // The repeated kind is neither stored among the values nor counted as needed, so none
            // of them need be present.
            shape.more = kindNamed(kind.substr(0, kind.size() - 3));
            continue;
        }
        if (kind.ends_with('?')) {
            optional = true;
            kind.remove_suffix(1);
        }
        shape.values.push_back(kindNamed(kind));
        if (!optional) shape.needed = shape.values.size();
    }
    return shape;
}

/// The readers of the commands that the configuration text uses, by lower-cased name. A command
/// the game knows but that has no shape here is checked for its name alone.
const std::unordered_map<std::string, Shape>& shapes() {
    // Built on the first call and kept. Names are written in the case the text uses and lowered
    // when stored, so lookups must use a lowered name.
    static const std::unordered_map<std::string, Shape> all = [] {
        const std::pair<const char*, const char*> written[] = {
            {"run", "script text..."},
            {"setEnv", "text text?"},
            {"setGlobal", "text text?"},
            {"setconfig", "text text?"},
            {"setDate", "text text?"},
            {"setconfigStringArray", "text text?"},
            {"setConfigIntArray", "text wholes"},
            {"setConfigFloatArray", "text numbers"},
            {"sethealth", "text text"},
            {"setdamage", "text text"},
            {"setinterval", "text text"},
            {"setdelay", "text text"},
            {"setvolume", "text text"},
            {"setsound", "text text"},
            {"enemyConfig", "enemy number whole text..."},
            {"animationConfig", "enemy number text..."},
            {"dailymission", "date pilot loot text text text..."},
            {"lootEntry", "text text whole"},
            {"chunkedLootEntry", "text whole text whole"},
            {"lootDrop", "loot text"},
            {"adjustWeighting", "text text loot text text number"},
            {"adjustWeightingPilots", "text loot text text number"},
            {"dailyReward", "whole whole flag? text"},
            {"pilotability", "pilot whole text"},
            {"enablecharacter", "text text text loot text whole whole text whole"},
            {"itemprice", "text whole whole number? number number"},
            {"achievement", "text text whole whole whole..."},
            {"setScoreSegmentTiers", "text range"},
            {"loadDifficulty", "text text number number whole number number text whole"},
            {"dropPowerup", "pickup"},
            {"dropPowerupInRadius", "pickup number"},
            {"enableTerrainCollectable", "text loot template number pilot text"},
            {"enableCharacterCollectable", "pilot loot template number pilot text"},
            {"merchadinfo", "text text text text text"},
            {"defineConsumableItem", "text text text text text text text text whole"},
            {"defineDurableItem", "text text text text text text text text whole"},
            {"defineIAP", "text text..."},
            {"defineIAPPack", "text text..."},
            {"setPackTimeRange", "text date date"},
        };
        std::unordered_map<std::string, Shape> shapes;
        for (const auto& [name, spec] : written) shapes.emplace(zorbly::text::lowered(name), shapeOf(spec));
        return shapes;
    }();
    return all;
}

bool isWhole(std::string_view text) { return engine::text::parseInt64(text).has_value(); }

bool isNumber(std::string_view text) {
    const std::optional<double> value = engine::text::parseDouble(text);
    // The parser may accept text that stands for infinity or not-a-number, and those are turned
    // away here.
    return value && std::isfinite(*value);
}

// Takes the test as a function so that one walk serves lists of whole numbers and of any numbers.
// One bad item fails the whole list: "1|x|3" is not a list of whole numbers.
bool allOf(std::string_view list, bool (*fits)(std::string_view)) {
    const std::vector<std::string> items = zorbly::text::split(list, "|");
    return !items.empty() &&
           std::ranges::all_of(items, [fits](const std::string& item) { return fits(item); });
}

bool isRange(std::string_view text) {
    // Searching from the second character leaves a leading minus to the low end: "-5-10" splits at
    // index 2 into -5 and 10. A lone "7" has no dash and fails.
    const auto dash = text.find('-', 1);  // the low end may be negative
    return dash != std::string_view::npos && isWhole(text.substr(0, dash)) && isWhole(text.substr(dash + 1));
}

/// The world's registries, which the boot has filled from the text.
class Names {
public:
    // Holds plain pointers into the world, so it must not outlive it. A registry the world lacks
    // stays null, and then each value that needs it is reported as unknown.
    explicit Names(engine::World& world)
        : configuration_(world.findObjectOfType<zorbly::ConfigurationController>()),
          enemies_(world.findObjectOfType<zorbly::EnemyInfoController>()),
          pilots_(world.findObjectOfType<zorbly::SpecialCharacterController>()),
          factory_(world.findObjectOfType<zorbly::ObjectFactory>()) {
        // The factory's list is prepared once here, ahead of the many template lookups that
        // follow.
        if (factory_) factory_->cacheValidationList();
    }

    /// The message for a value that does not fit its kind; none when it does.
    std::optional<std::string> misfit(Kind kind, const std::string& value) const {
        // Enemies, loot tables, pilots and flags are compared in lower case, so "YES" is a flag.
        // Template and script names are passed on as written.
        const std::string lowered = zorbly::text::lowered(value);
        switch (kind) {
            case Kind::text:
                return std::nullopt;
            case Kind::number:
                return unless(isNumber(value), "is not a number");
            case Kind::whole:
                return unless(isWhole(value), "is not a whole number");
            case Kind::flag:
                return unless(lowered == "yes" || lowered == "no" || lowered == "true" || lowered == "false",
                              "is not yes or no");
            case Kind::date:
                return unless(engine::DateTime::parse(value).has_value(), "is not a date (YYYY-MM-DD)");
            case Kind::range:
                return unless(isRange(value), "is not a range of whole numbers (LOW-HIGH)");
            case Kind::wholeList:
                return unless(allOf(value, isWhole), "is not a list of whole numbers joined by |");
            case Kind::numberList:
                return unless(allOf(value, isNumber), "is not a list of numbers joined by |");
            case Kind::enemy:
                // Two different faults: a kind that the enemy list does not know, and one that it
                // knows but for which the factory has no template.
                if (!enemies_ || !enemies_->infoForEnemy(lowered)) return "names no enemy of the enemy list";
                return unless(isTemplate(value), "names an enemy that has no template");
            case Kind::lootTable: {
                auto& loot = zorbly::LootDropTableController::instance();
                // The name may belong to either sort of table, so it is a fault when both lookups
                // fail.
                return unless(
                    loot.tableExists(lowered) || loot.allLootEntriesInChunkedTables(lowered).has_value(),
                    "names no loot table");
            }
            case Kind::pilot:
                return unless(pilots_ && pilots_->getCharacterInfo(lowered), "names no pilot");
            case Kind::pickup:
                return unless(lowered == "none" || isTemplate(value), "names no template");
            case Kind::templateName:
                return unless(isTemplate(value), "names no template");
            case Kind::script:
                return unless(configuration_ && !configuration_->scriptWithName(value)->empty(),
                              "names no script");
        }
        return std::nullopt;
    }

private:
    // Turns a test into the answer misfit gives: nothing when the value fits, otherwise the
    // message, which the caller puts after the quoted value.
    static std::optional<std::string> unless(bool fits, const char* message) {
        return fits ? std::nullopt : std::optional<std::string>(message);
    }
    bool isTemplate(const std::string& name) const { return factory_ && factory_->templateNameIsValid(name); }

    zorbly::ConfigurationController* configuration_;
    zorbly::EnemyInfoController* enemies_;
    zorbly::SpecialCharacterController* pilots_;
    zorbly::ObjectFactory* factory_;
};

/// Lines that hold no command: blank ones, comments, script heads and version gates.
bool holdsNoCommand(std::string_view line) {
    // A line of one character is treated as blank. Callers strip the carriage return first, so the
    // length counts what is really written.
    return line.size() <= 1 || line.starts_with("//") || line.starts_with('\t') || line.starts_with("::") ||
           line.starts_with("requiredversion");
}

// To be called when the count is already known to be wrong. Two values for lootEntry give "needs 3
// values"; one for dailyReward gives "needs at least 2 values", as more are allowed; seven for
// itemprice give "takes at most 6 values".
std::string countFault(std::string_view name, const Shape& shape, std::size_t given) {
    const std::size_t most = shape.values.size();
    if (given < shape.needed)
        return fmt::format("{} needs {}{} value{} after its name, and this line has {}", name,
                           shape.needed == most && !shape.more ? "" : "at least ", shape.needed,
                           shape.needed == 1 ? "" : "s", given);
    return fmt::format("{} takes {}{} value{} after its name, and this line has {}", name,
                       shape.needed == most ? "" : "at most ", most, most == 1 ? "" : "s", given);
}

// Kinds whose value is looked up in a registry. For these the fault keeps the name itself, so that
// another message about the same name can be recognised later.
bool isName(Kind kind) {
    return kind == Kind::enemy || kind == Kind::lootTable || kind == Kind::pilot || kind == Kind::pickup ||
           kind == Kind::templateName || kind == Kind::script;
}

/// The faults of one line, without their place.
std::vector<ConfigurationFault> faultsOf(const std::string& line, const Names& names) {
    const std::vector<std::string> tokens = zorbly::Command::lexLineTSV(line, false);
    if (tokens.empty()) return {};
    const std::string& name = tokens.front();
    const std::string lowered = zorbly::text::lowered(name);
    if (!zorbly::CommandDispatch::dispatcher().isRegistered(lowered))
        return {{fmt::format("\"{}\" is not a command", name), line, {}}};
    const auto found = shapes().find(lowered);
    if (found == shapes().end()) return {};
    const Shape& shape = found->second;
    const std::span<const std::string> values(tokens.begin() + 1, tokens.end());
    // Returns at once because with a wrong count the values may be shifted, and each would be
    // tested against the kind of another.
    if (values.size() < shape.needed || (values.size() > shape.values.size() && !shape.more))
        return {{countFault(name, shape, values.size()), line, {}}};
    std::vector<ConfigurationFault> faults;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& value = values[i];
        // Such a value is skipped but still counts towards the number of values, which was checked
        // above.
        if (value.find("${") != std::string::npos) continue;  // filled in as the line runs
        // Values past the listed ones take the repeated kind, which is present here because the
        // count check has turned away longer lines without it. For enemyConfig the fifth value,
        // index 4, is text.
        const Kind kind = i < shape.values.size() ? shape.values[i] : *shape.more;
        if (auto misfit = names.misfit(kind, value))
            faults.push_back({fmt::format("{}: value {}, \"{}\", {}", name, i + 1, value, *misfit), line,
                              isName(kind) ? zorbly::text::lowered(value) : std::string()});
    }
    return faults;
}

/// The commands that write a value of the environment, each under the key of their first value.
bool writesTheEnvironment(std::string_view lowered) {
    static constexpr std::string_view writers[] = {"setenv",
                                                   "setglobal",
                                                   "setconfig",
                                                   "setconfigstringarray",
                                                   "setconfigintarray",
                                                   "setconfigfloatarray",
                                                   "setdate"};
    return std::ranges::find(writers, lowered) != std::end(writers);
}

/// Walks the scripts that the boot runs, from "bootstrap" along their "run" lines in the order they
/// run, and finds every value of the environment that two of those lines set: the later one holds,
/// and the first is dead text that reads as the value. Scripts run later (a terrain's, say) may set
/// a key again; that is what they are for.
class BootWalk {
public:
    // Sorts the commands by the script they stand in. Lines before the first script head belong to
    // no script and are dropped. Two heads with the same name, whatever their case, fill one
    // script in the order of the text.
    BootWalk(const std::vector<std::string>& lines, const engine::TextAsset& text) : text_(text) {
        std::string script;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            std::string_view line = lines[index];
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.starts_with("::"))
                script = zorbly::text::lowered(zorbly::ConfigurationController::scriptNameFromLine(line));
            else if (!holdsNoCommand(line) && !script.empty())
                scripts_[script].push_back(
                    {index, std::string(line), zorbly::Command::lexLineTSV(line, false)});
        }
    }

    // Hands its faults over by moving them out, so it is meant for one call on each walk.
    std::vector<ConfigurationFault> keysSetTwice() {
        walk("bootstrap");
        return std::move(faults_);
    }

private:
    struct Line {
        std::size_t index;
        std::string text;
        std::vector<std::string> tokens;
    };

    // Follows a "run" line at the point where it stands, before the lines after it, so keys are
    // met in the order in which the boot sets them. A script name that the text does not define
    // ends the walk quietly here; the check of the values reports it.
    void walk(const std::string& script) {
        const auto found = scripts_.find(script);
        // The set holds the scripts on the current path, so a script that runs itself, directly or
        // through others, does not recurse without end.
        if (found == scripts_.end() || !running_.insert(script).second) return;
        for (const Line& line : found->second) {
            // Without a second token there is neither a script to run nor a key to record.
            if (line.tokens.size() < 2) continue;
            const std::string command = zorbly::text::lowered(line.tokens[0]);
            if (command == "run") walk(zorbly::text::lowered(line.tokens[1]));
            if (!writesTheEnvironment(command)) continue;
            // The first place stays recorded when a key comes again, so a third setting is also
            // reported against the first. Keys are lowered, so two spellings that differ in case
            // count as one.
            const auto [first, isNew] = setAt_.emplace(zorbly::text::lowered(line.tokens[1]), line.index);
            if (isNew) continue;
            faults_.push_back({fmt::format("{}: {}: \"{}\" was set as the game boots already, at {}, and "
                                           "this line sets it again: only the last holds",
                                           text_.placeOfLine(line.index), line.tokens[0], line.tokens[1],
                                           text_.placeOfLine(first->second)),
                               line.text,
                               {}});
        }
        // Taken off the path again, so a script run twice in turn is walked twice, and the keys it
        // sets are then reported as set again.
        running_.erase(script);
    }

    const engine::TextAsset& text_;
    std::unordered_map<std::string, std::vector<Line>> scripts_;
    std::unordered_map<std::string, std::size_t> setAt_;
    std::set<std::string> running_;
    std::vector<ConfigurationFault> faults_;
};

}  // namespace

// Tells whether another message speaks of the same fault, so that it need not be counted twice. It
// does so when it quotes this whole line as an unknown command, or when it mentions the unknown
// name in any case.
bool ConfigurationFault::isRestatedBy(const std::string& other) const {
    if (other.find("Unknown Command: " + line) != std::string::npos) return true;
    // The name was lowered when the fault was made, so lowering the other text is enough. The test
    // for an empty name is needed because an empty string is found in every text.
    return !unknownName.empty() && zorbly::text::lowered(other).find(unknownName) != std::string::npos;
}

std::vector<ConfigurationFault> checkConfigurationText(engine::World& world) {
    auto* configuration = world.findObjectOfType<zorbly::ConfigurationController>();
    // Without the text there is nothing to check, and that is itself reported, so an empty result
    // means that lines were really read.
    if (!configuration || !configuration->localConfigFile)
        return {{"the main scene has no configuration text", {}, {}}};
    const engine::TextAsset& text = *configuration->localConfigFile;
    const Names names(world);
    std::vector<ConfigurationFault> faults;
    const std::vector<std::string> lines = zorbly::text::split(text.text(), "\n");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string line = lines[index];
        // Text with Windows line ends leaves a carriage return on each line after the split, and
        // it would otherwise become part of the last value.
        if (line.ends_with('\r')) line.pop_back();
        if (holdsNoCommand(line)) continue;
        for (ConfigurationFault& fault : faultsOf(line, names)) {
            // The place is added here because faultsOf sees the line alone and does not know where
            // it stands.
            fault.text = text.placeOfLine(index) + ": " + fault.text;
            faults.push_back(std::move(fault));
        }
    }
    // These faults already carry their places and follow those of the single lines. The list is
    // returned by value, so it does not depend on the temporary walk.
    for (ConfigurationFault& fault : BootWalk(lines, text).keysSetTwice()) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace playtest

#pragma once
#include <string>
#include <vector>

#include "PlaytestOptions.hpp"

namespace playtest {

/// What the content check found. Faults fail it; unused types are for the reader.
struct ContentFindings {
    std::vector<std::string> contentErrors;        // files that do not load, with their place
    std::vector<std::string> configurationErrors;  // lines of the configuration text, with their place
    std::vector<std::string> playbookErrors;       // the game's own validation of every quest
    std::vector<std::string> missingTexts;         // "language: key"
    std::vector<std::string> unusedComponents;     // component types that no content names
    std::vector<std::string> playErrors;           // what the boot to the hangar logged
    std::vector<std::string> unreadable;           // actors that could pass for scenery, loud scenery
    std::vector<std::string> readability;          // how near each terrain comes to those rules
    std::vector<std::string> oversizedBodies;      // enemies that ram with more than is drawn of them
    std::vector<std::string> rewardFaults;         // a day's win that pays nothing or not what is promised
    bool booted = false;

    bool passed() const {
        return booted && contentErrors.empty() && configurationErrors.empty() && playbookErrors.empty() &&
               missingTexts.empty() && playErrors.empty() && unreadable.empty() && oversizedBodies.empty() &&
               rewardFaults.empty();
    }
};

/// Loads all content, boots the game to its first screen, checks every line of the configuration
/// text, validates the playbook, looks up every text key in every language and lists the component
/// types that no content uses. A boot that fails still lists every fault of the content files, each
/// once.
ContentFindings findContentFaults(const PlaytestOptions& options);
/// The same, printed; the exit code is 0 when nothing is wrong.
int checkContent(const PlaytestOptions& options);

}  // namespace playtest

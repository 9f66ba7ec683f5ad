#pragma once
#include <map>
#include <string>
#include <variant>

namespace zorbly {

/// The state of the run, read afresh each time, for the logs and for analytics events.
class GameState {
public:
    using Value = std::variant<int, std::string>;

    static std::string characterSelected();
    static std::string weaponSelected();
    static int enemiesKilled();
    static std::string questName();  // "startup" before the first quest
    static int questCount();
    static std::string missionName();
    static int missionCount();
    static std::string waveName();  // the playlist object's name
    static int waveCount();
    static int roundTimer();  // whole seconds

    static std::map<std::string, Value> ToDict();
    static std::string ToString();
};

}  // namespace zorbly

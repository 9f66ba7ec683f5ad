#pragma once

namespace zorbly {

/// The configuration language's content commands of every area (loot tables, dice, difficulty
/// levels, ...), installed so that they register right after the language's own. An area with
/// commands adds its registration here.
void installContentCommands();

}  // namespace zorbly

#pragma once

namespace zorbly {

class Command;
class CommandDispatch;

/// Configuration commands that put random numbers into environment values: "roll" for dice and
/// "randomRange" for a float. Cosmetic, so they use the engine's numbers, not the keyed streams.
class Randomness {
public:
    static void registerCommands(CommandDispatch& dispatch);
    /// "roll <dice> <key>", dice "NdS+B": each roll under "<key>_<i>", the total under the key.
    static void roll(Command& command);
    /// "randomRange <min> <max> <key>", both ends included.
    static void randomRange(Command& command);
};

}  // namespace zorbly

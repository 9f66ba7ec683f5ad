/*
 * Handles two configuration commands that draw from the engine's random numbers and store the
 * results as environment values. For "roll", the dice text is stripped of blanks and lowered,
 * readDice splits it into count, sides and bonus, and each roll and the total go through store().
 * For "randomRange", one float is drawn and stored directly.
 */
#include "game/deterministic/Randomness.hpp"

#include <string>
#include <string_view>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
struct Dice {
    int count = 0;
    int sides = 0;
    int bonus = 0;
};

// Lets a quoted dice text such as "2d6 + 3" be read like "2d6+3".
std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t') kept += c;
    return kept;
}

int lenientInt(std::string_view text) { return Tarnwick::MathfExtensions::parseInt(std::string(text)); }

/// "NdS+B"; the bonus is read from the first "+", else from the first "-", sign included.
Dice readDice(const std::string& text) {
    Dice dice;
    const std::size_t d = text.find('d');
    const std::size_t plus = text.find('+');
    const std::size_t sign = plus != std::string::npos ? plus : text.find('-');
    if (d != std::string::npos) {
        dice.count = lenientInt(std::string_view(text).substr(0, d));
        const std::string afterD = text.substr(d + 1);
        // With no sign after the "d", `cut` is npos and the rest of the text is taken as the
        // sides. For "2d6+3" the count is 2, the sides are 6 and the bonus, read from "+3", is 3.
        const std::size_t cut = afterD.find(afterD.find('+') != std::string::npos ? '+' : '-');
        dice.sides = lenientInt(std::string_view(afterD).substr(0, cut));
    }
    if (sign != std::string::npos) dice.bonus = lenientInt(std::string_view(text).substr(sign));
    return dice;
}

void store(const std::string& key, int value) {
    EnvironmentController::addEnvironmentValueForKey(std::to_string(value), key);
}
}  // namespace

void Randomness::registerCommands(CommandDispatch& dispatch) {
    dispatch.registerFunction("roll", roll);
    dispatch.registerFunction("randomRange", randomRange);
}

void Randomness::roll(Command& command) {
    // Both arguments are dereferenced below without a null test, so the count has to be checked
    // first.
    if (command.argCount() != 3) return command.setError("syntax error");
    const Dice dice = readDice(Tarnwick::AsciiCase::lowered(withoutBlanks(*command[1])));
    const std::string& key = *command[2];
    int total = dice.bonus;
    // With "2d6+3", key "hit" and rolls of 4 and 2, this stores hit_0 = 4 and hit_1 = 2, and then
    // hit = 9. A value hit_2 left by an earlier roll of three dice is not touched. With a count of
    // 0 the total is just the bonus.
    for (int i = 0; i < dice.count; ++i) {
        const int rolled = Tarnwick::EngineRandom::range(0, dice.sides) + 1;
        store(key + "_" + std::to_string(i), rolled);
        total += rolled;
    }
    store(key, total);
}

void Randomness::randomRange(Command& command) {
    const float min = command.floatForArg(1);
    const float max = command.floatForArg(2);
    const std::string* key = command[3];
    const float drawn = min + (max - min) * Tarnwick::EngineRandom::value();
    // Without a key the number is still drawn, but nothing is stored.
    if (key) EnvironmentController::addEnvironmentValueForKey(engine::text::formatFloat(drawn), *key);
}

}  // namespace zorbly

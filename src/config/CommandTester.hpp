#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

/// Tries the command language outside the game's boot: when its scene starts it registers the
/// shared commands and runs the script "bootstrap".
class CommandTester : public engine::Component {
public:
    static void describe(engine::Type<CommandTester>& type);
    void start() override;
};

}  // namespace zorbly

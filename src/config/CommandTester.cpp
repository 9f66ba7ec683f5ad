/*
 * Registers the shared commands before running "bootstrap", since a line whose command has no
 * handler is only logged.
 */
#include "config/CommandTester.hpp"

#include "config/CommandDispatch.hpp"
#include "config/SharedCommands.hpp"

namespace zorbly {

ENGINE_REGISTER(CommandTester);

void CommandTester::describe(engine::Type<CommandTester>&) {}

void CommandTester::start() {
    SharedCommands::registerSharedCommands();
    CommandDispatch::run("bootstrap");
}

}  // namespace zorbly

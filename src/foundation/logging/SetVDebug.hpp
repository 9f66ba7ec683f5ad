#pragma once
#include "engine/scene/Component.hpp"
#include "foundation/logging/VDebug.hpp"

namespace Tarnwick {

/// Applies the log level set on it in content as soon as it is created.
class SetVDebug : public engine::Component {
public:
    LogLevel buildTimeLogLevel = LogLevel::None;

    static void describe(engine::Type<SetVDebug>& type);
    void awake() override { VDebug::SetLogLevel(buildTimeLogLevel); }
};

}  // namespace Tarnwick

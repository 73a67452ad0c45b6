#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"

namespace Pellrune::Templates::Tools {

// A push message as the SDK hands it over: its data, text keys to text values.
struct PushMessage {
    std::map<std::string, std::string> Data;
};

// The SDK's push messaging; both events are raised on the engine's main thread.
class IMessaging {
public:
    virtual ~IMessaging() = default;
    engine::Event<const std::string&> TokenReceived;
    engine::Event<const PushMessage&> MessageReceived;
};

}  // namespace Pellrune::Templates::Tools

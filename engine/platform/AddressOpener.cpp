/*
 * Hands an address to the opener registered as an engine service; Engine::Exists() is asked first
 * so that Engine::Current() is not called without an engine.
 */
#include "engine/platform/AddressOpener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::platform {

bool OpenAddress(const std::string& address) {
    AddressOpener* opener = Engine::Exists() ? Engine::Current().Service<AddressOpener>() : nullptr;
    if (!opener) {
        Log::Error("no address opener is set: '" + address + "' is not opened");
        return false;
    }
    return opener->Open(address);
}

}  // namespace engine::platform

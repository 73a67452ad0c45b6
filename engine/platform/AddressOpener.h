#pragma once

#include <string>

namespace engine::platform {

// Opens an address outside the application (a web page, a store page) the way the platform does.
// Every store page and link of a game goes through the one opener the program sets as the engine
// service AddressOpener; tests set a recording one.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // True when the address was handed on; a failure is logged.
    virtual bool Open(const std::string& address) = 0;
};

// Opens `address` through the engine's opener; without an engine or an opener it is an error.
bool OpenAddress(const std::string& address);

}  // namespace engine::platform

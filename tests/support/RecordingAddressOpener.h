#pragma once

#include <string>
#include <vector>

#include "engine/platform/AddressOpener.h"

namespace test_support {

// Keeps every address it is asked to open; `opens` false makes each one fail.
class RecordingAddressOpener final : public engine::platform::AddressOpener {
public:
    bool Open(const std::string& address) override {
        addresses.push_back(address);
        return opens;
    }

    std::vector<std::string> addresses;
    bool opens = true;
};

}  // namespace test_support

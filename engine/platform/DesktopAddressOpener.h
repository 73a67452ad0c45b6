#pragma once

#include <string>

#include "engine/platform/AddressOpener.h"

namespace engine::platform {

// Opens addresses with the desktop's opener program ("xdg-open"), started with the address as its
// one argument (never through a shell) and left to run; a thread of its own reaps it when it ends.
// A store address has no store to open it on a desktop, and a text that would read as one of the
// opener's options ("--help") is no address: either is logged as an error and not handed on.
class DesktopAddressOpener final : public AddressOpener {
public:
    static constexpr const char* kDefaultProgram = "xdg-open";

    // `program` is looked up on PATH unless it holds a '/'.
    explicit DesktopAddressOpener(std::string program = kDefaultProgram) : _program(std::move(program)) {}

    bool Open(const std::string& address) override;

private:
    std::string _program;
};

}  // namespace engine::platform

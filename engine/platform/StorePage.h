#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// The application store's page of an application, by its identifier ("org.example.app").
inline constexpr std::string_view kStorePagePrefix = "market://details?id=";

inline std::string StorePageAddress(std::string_view applicationId) {
    return std::string(kStorePagePrefix).append(applicationId);
}

// True for an address of the store's own scheme, which only a device with the store can open.
inline bool IsStoreAddress(std::string_view address) {
    return address.starts_with("market:");
}

}  // namespace engine::platform

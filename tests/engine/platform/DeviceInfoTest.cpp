/*
 * Checks the probed device facts, the setters that override them, and the hash that turns a
 * machine id into a device identifier. The values are static and shared by the whole process, so
 * each test saves what was probed and sets it back at the end.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

namespace {

using engine::platform::DeviceInfo;

TEST(DeviceInfo, DescribesTheMachineAndTakesSettings) {
    // Holds just while nothing in this process has set another size, which is why the default is
    // restored below.
    EXPECT_EQ(DeviceInfo::GraphicsMemorySize(), DeviceInfo::kDefaultGraphicsMemorySizeMB);
    const std::string probed = DeviceInfo::ProcessorType();
    EXPECT_FALSE(probed.empty());

    DeviceInfo::SetGraphicsMemorySize(1024);
    DeviceInfo::SetProcessorType("ARMv7 Processor rev 10 (v7l)");
    EXPECT_EQ(DeviceInfo::GraphicsMemorySize(), 1024);
    EXPECT_EQ(DeviceInfo::ProcessorType(), "ARMv7 Processor rev 10 (v7l)");

    DeviceInfo::SetGraphicsMemorySize(DeviceInfo::kDefaultGraphicsMemorySizeMB);
    DeviceInfo::SetProcessorType(probed);
}

TEST(DeviceInfo, TheDeviceIdentifierIsAKeyedHashOfTheMachineId) {
    // HMAC-SHA-256 under the engine's key, the first 16 bytes in hex (Python's hmac agrees).
    EXPECT_EQ(DeviceInfo::IdentifierFromMachineId("0123456789abcdef0123456789abcdef"),
              "604302bb40817ad17e540bc83225dee8");
    EXPECT_EQ(DeviceInfo::IdentifierFromMachineId(""), "8112166b459ffdc491c2c20230be5020");
    EXPECT_EQ(DeviceInfo::IdentifierFromMachineId(std::string(100, 'x')), "8451dfb0cfecf82284eeec1927812dd6")
        << "a message over two blocks";

    const std::string probed = DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), probed) << "the same on every read";
    // Where the machine yields the unsupported marker, the length is not checked; otherwise 16
    // bytes in hex make 32 characters.
    if (probed != DeviceInfo::kUnsupportedIdentifier) {
        EXPECT_EQ(probed.size(), 32u);
    }
    // A set identifier is returned as given, without being hashed.
    DeviceInfo::SetDeviceUniqueIdentifier("n/a");
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), "n/a");
    DeviceInfo::SetDeviceUniqueIdentifier(probed);
}

}  // namespace

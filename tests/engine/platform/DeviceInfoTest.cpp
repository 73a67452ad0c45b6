#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

namespace {

using engine::platform::DeviceInfo;

TEST(DeviceInfo, DescribesTheMachineAndTakesSettings) {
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

}  // namespace

/*
 * Checks how the saved vectors, rotations and colours convert to and from glm types, and how two
 * of them look as JSON. Each test builds its own values and compares them in memory. The last one
 * goes through RecordToJson and RecordFromJson, so it also holds the field names and the channel
 * range.
 */
#include <gtest/gtest.h>

#include "game/persistence/records/RecordJson.h"
#include "game/persistence/savedata/types/ColorSave.h"
#include "game/persistence/savedata/types/QuaternionSave.h"
#include "game/persistence/savedata/types/VectorSave.h"

namespace {

using namespace Pellrune::Templates::Utils::SaveData::Types;

TEST(SaveValueTypes, VectorsFillMissingComponentsWithZeroAndDropSurplusOnes) {
    const Vector4Save four(glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(Vector2Save(four), Vector2Save(1, 2));
    EXPECT_EQ(Vector3Save(four), Vector3Save(1, 2, 3));
    EXPECT_EQ(Vector4Save(Vector2Save(5, 6)), Vector4Save(5, 6, 0, 0));
    EXPECT_EQ(glm::vec4(Vector2Save(1, 2)), glm::vec4(1, 2, 0, 0));
    EXPECT_EQ(glm::vec2(Vector3Save(glm::vec3(7, 8, 9))), glm::vec2(7, 8));
    // A single number fills x alone, where glm::vec3(1) would fill all three components.
    EXPECT_EQ(Vector3Save(1), Vector3Save(1, 0, 0));
}

TEST(SaveValueTypes, AVectorMayBeRoundedToDecimalsTiesToEven) {
    // These halves are exact in binary, so they are true ties: 2.5 goes to 2 and 3.5 to 4.
    // Rounding half away from zero would turn the first into 3.
    EXPECT_EQ(Vector3Save(glm::vec3(2.5f, 3.5f, -0.5f), 0), Vector3Save(2, 4, -0.0f));
    EXPECT_EQ(Vector3Save(glm::vec3(0.125f, 0.375f, 1.23456f), 2), Vector3Save(0.12f, 0.38f, 1.23f));
}

TEST(SaveValueTypes, RotationsAndColoursConvertBothWays) {
    const glm::quat rotation = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    const QuaternionSave saved(rotation);
    // The angle of 0.5 makes w cos(0.25), about 0.969, and y about 0.247, so a mixed-up component
    // order would show.
    EXPECT_FLOAT_EQ(saved.w, rotation.w) << "x, y, z, w whatever order the engine keeps";
    EXPECT_EQ(glm::quat(saved), rotation);
    EXPECT_EQ(glm::vec4(ColorSave(glm::vec4(0.1f, 0.2f, 0.3f, 1))), glm::vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(glm::u8vec4(Color32Save(glm::u8vec4(1, 2, 250, 255))), glm::u8vec4(1, 2, 250, 255));
}

TEST(SaveValueTypes, AreStoredByTheirFieldNames) {
    using Pellrune::Templates::Utils::SaveData::RecordToJson;
    const auto style = engine::platform::DateTimeStyle::RoundTrip;
    EXPECT_EQ(RecordToJson(Vector3Save(1, 2, 3), style).dump(), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(RecordToJson(Color32Save(glm::u8vec4(1, 2, 3, 255)), style).dump(),
              R"({"r":1,"g":2,"b":3,"a":255})");
    Color32Save colour;
    // 256 is one more than an 8-bit channel holds, and it must be refused rather than wrap to 0.
    EXPECT_THROW(
        Pellrune::Templates::Utils::SaveData::RecordFromJson(nlohmann::json::parse(R"({"r":256})"), colour),
        Pellrune::Templates::Utils::SaveData::RecordJsonError);
}

}  // namespace

/*
 * Instantiates the prop templates from the real asset folder and checks each for the component
 * that makes its noise or breaks, so a damaged template fails here rather than in the level.
 */
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/render/Renderer.h"
#include "game/level/props/DestructibleCrate.h"
#include "game/level/props/DropCaller.h"
#include "game/level/props/FallingObject.h"
#include "game/level/props/FallingObjectPlaceholder.h"
#include "game/level/props/PushCaller.h"
#include "tests/game/level/PropsFixture.h"

namespace props_test {
namespace {

using namespace Quorvane::Gameplay;

class NoiseMakerTemplatesTest : public PropsFixture {};

// The props the test level places: each loads without an error and carries its noise maker.
TEST_F(NoiseMakerTemplatesTest, EveryPropTemplateBuildsWithItsParts) {
    struct Case {
        const char* path;
        std::function<bool(GameObject&)> hasParts;
    };
    const Case cases[] = {
        {"Props/NoisyBox", [](GameObject& o) { return o.GetComponent<DropCaller>() != nullptr; }},
        {"Props/PushableChair", [](GameObject& o) { return o.GetComponent<PushCaller>() != nullptr; }},
        {"Props/FallingVase",
         [](GameObject& o) {
             // The null test comes first, then the count, so the single entry is read only when it
             // exists.
             auto* group = o.GetComponent<FallingObjectPlaceholder>();
             return group && group->FallingObjects().size() == 1 && group->FallingObjects()[0];
         }},
        {"Props/SmashedCrate",
         [](GameObject& o) {
             return o.GetComponent<DestructibleCrate>() &&
                    o.GetComponentsInChildren<engine::render::Renderer>().size() == 4;
         }},
    };
    float x = 0.0f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        engine::data::InstantiateParams params;
        // Steps along x before use, placing the props at 3, 6, 9 and 12 so that they do not
        // overlap.
        params.position = glm::vec3(x += 3.0f, 0, 0);
        GameObject* prop = engine::data::Instantiate(resources.LoadTemplate(test.path), params);
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(test.hasParts(*prop));
    }
    // One check for all four: the log is shared, so an error from any of the loads fails the test
    // here.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace props_test

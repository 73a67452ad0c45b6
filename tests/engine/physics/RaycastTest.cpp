/*
 * Checks the scene queries: raycasts, sphere casts, sphere overlaps and the yes-or-no sphere
 * check. Tests place colliders at known spots, mostly along the x axis, and compare the object
 * found and the distance with values worked out from the box faces. Most queries run straight
 * after the objects are made, without a step; a moved or rescaled collider is given one step
 * first. Filtering by layer and trigger is tested with one set of cases for both kinds of cast.
 */
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::physics::QueryTriggers;
using ::testing::UnorderedElementsAre;

// Turns a miss into the word "nothing", so hits and misses can be compared as plain strings
// without reading an empty optional.
std::string NameOf(const std::optional<engine::physics::RaycastHit>& hit) {
    return hit ? hit->gameObject->Name() : "nothing";
}

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, ReportsTheNearestColliderWithItsDistancePointNormalAndObjects) {
    Box("Far", {8, 0, 0}, {1, 1, 1});
    // The body has no collider of its own; its child carries it. This makes the hit's object and
    // its body's object differ, so mixing them up would show.
    GameObject& body = Make("Body", {4, 0, 0});
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& part = Make("Part", {4, 0, 0}, &body);
    part.AddComponent<BoxCollider>().SetSize({2, 2, 2});

    // The direction has length 2, yet the distance expected is 3 m, to the face at 4 - 1 = 3: the
    // direction's length must not scale the result. The far box, with its face at 7.5, must lose.
    const auto hit = Physics::Raycast({0, 0, 0}, {2, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, part.GetComponent<BoxCollider>());
    EXPECT_EQ(hit->gameObject, &part);
    EXPECT_EQ(hit->bodyObject, &body) << "the attached body's object";
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);

    // Runs down the z axis at x = 0, clear of the boxes, which begin at x = 3.
    const auto far = Physics::Raycast({0, 0, 10}, {0, 0, -1});
    EXPECT_FALSE(far) << "nothing on that line";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.5f)) << "beyond the distance";
    // A zero direction cannot be normalised; it must give a miss, not a broken result.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10.0f)) << "no direction";
}

// Builds one shape around the origin. A plain function pointer is enough because the lambdas below
// capture nothing.
struct InsideCase {
    const char* shape;
    void (*add)(GameObject&);
};

class RaycastInsideTest : public PhysicsTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(RaycastInsideTest, ARayThatStartsInsideAColliderDoesNotReportIt) {
    GameObject& around = Make("Around", {0, 0, 0});
    GetParam().add(around);
    Box("Wall", {5, 0, 0}, {1, 4, 4});

    // The start is slightly off centre but within the shape, so the ray must pass out through the
    // shape's far side unreported and go on to the wall at x = 4.5.
    EXPECT_EQ(NameOf(Physics::Raycast({0.2f, 0.1f, 0}, {1, 0, 0})), "Wall");
    // The same shape from x = -4, outside it, which proves that the miss above was not for want of
    // a collider.
    EXPECT_EQ(NameOf(Physics::Raycast({-4, 0.1f, 0}, {1, 0, 0})), "Around") << "from outside it is hit";
}

INSTANTIATE_TEST_SUITE_P(
    RaycastShapes, RaycastInsideTest,
    ::testing::Values(InsideCase{"Box",
                                 [](GameObject& o) {
                                     o.AddComponent<BoxCollider>().SetSize({2, 2, 2});
                                 }},
                      InsideCase{"Sphere",
                                 [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.5f); }},
                      InsideCase{"Capsule",
                                 [](GameObject& o) {
                                     auto& capsule = o.AddComponent<engine::physics::CapsuleCollider>();
                                     capsule.SetRadius(1.0f);
                                     capsule.SetHeight(3.0f);
                                 }},
                      InsideCase{"ScaledBox",
                                 [](GameObject& o) {
                                     // The box keeps its default size, so this case checks that
                                     // the inside test takes the object's scale into account.
                                     o.GetTransform().SetLocalScale({3, 3, 3});
                                     o.AddComponent<BoxCollider>();
                                 }}),
    [](const auto& info) { return std::string(info.param.shape); });

TEST_F(RaycastTest, AMeshIsASurfaceSoARayFromInsideAClosedMeshHitsItsWall) {
    GameObject& room = Make("Room", {0, 0, 0});
    // A 4 m cube, faces outward.
    room.AddComponent<engine::physics::MeshCollider>().SetMesh(
        {{-2, -2, -2}, {2, -2, -2}, {2, 2, -2}, {-2, 2, -2}, {-2, -2, 2}, {2, -2, 2}, {2, 2, 2}, {-2, 2, 2}},
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
         3, 6, 2, 3, 7, 6, 1, 2, 6, 1, 6, 5, 0, 4, 7, 0, 7, 3});

    // The wall at x = 2 is wound to face +x, away from the ray, yet it is hit and its normal is
    // reported as -x. A mesh therefore differs from the solid shapes above, which ignore a ray
    // from within.
    const auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &room);
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f) << "facing the ray";
}

// One query's filter and the object it should meet first. The project setting matters only when
// triggers is UseDefault; Collide and Ignore override it.
struct FilterCase {
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    bool projectHitsTriggers;
    const char* expected;
};

class RaycastFilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilterTest, LayerMaskAndTriggerChoiceDecideWhatIsHit) {
    // The three boxes stand in line on layers 3, 1 and 2, so the name of the first hit shows which
    // ones the filter skipped.
    Box("Trigger", {2, 0, 0}, {1, 1, 1}, 3, true);
    Box("One", {4, 0, 0}, {1, 1, 1}, 1);
    Box("Two", {6, 0, 0}, {1, 1, 1}, 2);
    physics.SetQueriesHitTriggers(GetParam().projectHitsTriggers);

    const glm::vec3 origin{0, 0, 0}, along{1, 0, 0};
    EXPECT_EQ(NameOf(Physics::Raycast(origin, along, 100.0f, GetParam().mask, GetParam().triggers)),
              GetParam().expected);
    EXPECT_EQ(NameOf(Physics::SphereCast(origin, 0.2f, along, 100.0f, GetParam().mask, GetParam().triggers)),
              GetParam().expected)
        << "sphere casts filter the same way";
}

// With everything in the mask, the trigger choice decides between Trigger and One. A mask of layer
// 2 skips both and reaches Two. A mask of layer 3 with triggers ignored leaves no candidate, and a
// default LayerMask contains no layer at all.
INSTANTIATE_TEST_SUITE_P(
    RaycastFilters, RaycastFilterTest,
    ::testing::Values(
        FilterCase{"DefaultIgnoresTriggers", LayerMask::Everything(), QueryTriggers::UseDefault, false,
                   "One"},
        FilterCase{"CollideHitsTriggers", LayerMask::Everything(), QueryTriggers::Collide, false, "Trigger"},
        FilterCase{"IgnoreBeatsTheProjectSetting", LayerMask::Everything(), QueryTriggers::Ignore, true,
                   "One"},
        FilterCase{"DefaultFollowsTheProjectSetting", LayerMask::Everything(), QueryTriggers::UseDefault,
                   true, "Trigger"},
        FilterCase{"MaskSkipsOtherLayers", LayerMask::Of(2), QueryTriggers::Collide, false, "Two"},
        FilterCase{"MaskWithTheTriggersLayerButIgnoring", LayerMask::Of(3), QueryTriggers::Ignore, false,
                   "nothing"},
        FilterCase{"EmptyMaskHitsNothing", LayerMask{}, QueryTriggers::Collide, false, "nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, ALayerChangedAtRunTimeIsSeenByTheNextQuery) {
    GameObject& box = Box("Box", {3, 0, 0}, {1, 1, 1}, 1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, LayerMask::Of(1)));
    // No step follows: the new layer must count for the very next query, both in dropping out of
    // the old mask and in matching the new one.
    box.SetLayer(5);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, LayerMask::Of(1)));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, LayerMask::Of(5)));
}

class SphereCastTest : public PhysicsTest {};

TEST_F(SphereCastTest, ReportsTheFirstContactOfTheSweptSphere) {
    Box("Wall", {5, 0, 0}, {2, 4, 4});
    // The distance is how far the centre travels, 4 - 0.5 = 3.5, while the point lies on the wall
    // itself at x = 4.
    const auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Wall");
    EXPECT_NEAR(hit->distance, 3.5f, 1e-2f) << "the sphere's front touches the face at x = 4";
    EXPECT_NEAR(hit->point.x, 4.0f, 1e-2f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-2f);
    // The limit applies to the centre's travel as well: after 3 m the front has reached only x =
    // 3.5.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 3.0f)) << "short of it";
}

TEST_F(SphereCastTest, CollidersThatTheSphereOverlapsAtItsStartAreNotReported) {
    // Spans x = 0.15 to 0.65, so a sphere of radius 0.3 at the origin already overlaps it.
    Box("Overlapped", {0.4f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Floor();  // the sphere starts in the floor too, a surface it must ignore
    Box("Ahead", {5, 0, 0}, {1, 2, 2});
    // A single triangle at y = 0.1, inside the sphere's radius, which extends the rule from solid
    // shapes to mesh surfaces.
    GameObject& room = Make("Mesh", {0, 0, 0});
    room.AddComponent<engine::physics::MeshCollider>().SetMesh({{-1, 0.1f, -1}, {1, 0.1f, -1}, {0, 0.1f, 1}},
                                                               {0, 1, 2});

    const auto hit = Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Ahead");
    // The box's face is at 4.5, and the radius of 0.3 takes the rest.
    EXPECT_NEAR(hit->distance, 4.2f, 1e-2f);
}

class OverlapTest : public PhysicsTest {};

TEST_F(OverlapTest, FindsEveryColliderInTheSphereOnceByMaskAndTriggerChoice) {
    Floor();
    Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1);
    Box("Zone", {0, 1, 0}, {3, 3, 3}, 2, true);
    Box("Away", {10, 0.5f, 0}, {1, 1, 1}, 1);
    GameObject& prop = Make("Prop", {1.2f, 0.5f, 0});
    prop.AddComponent<Rigidbody>();
    prop.AddComponent<SphereCollider>().SetRadius(0.25f);
    // A second collider under the same body. It must be listed under its own object, not merged
    // with Prop.
    Make("Handle", {1.2f, 0.9f, 0}, &prop).AddComponent<SphereCollider>().SetRadius(0.2f);

    auto names = [&](LayerMask mask, QueryTriggers triggers) {
        std::vector<std::string> found;
        for (engine::Collider* collider : Physics::OverlapSphere({0.5f, 0.6f, 0}, 1.0f, mask, triggers))
            found.push_back(collider->GetGameObject().Name());
        return found;
    };
    // Order is left open, but the number of entries is not, so a collider returned twice would
    // fail. Zone is missing because triggers are not hit by default.
    EXPECT_THAT(names(LayerMask::Everything(), QueryTriggers::UseDefault),
                UnorderedElementsAre("Floor", "Crate", "Prop", "Handle"));
    EXPECT_THAT(names(LayerMask::Everything(), QueryTriggers::Collide),
                UnorderedElementsAre("Floor", "Crate", "Zone", "Prop", "Handle"));
    EXPECT_THAT(names(LayerMask::Of(1) | LayerMask::Of(2), QueryTriggers::Collide),
                UnorderedElementsAre("Crate", "Zone"));
    // The sphere reaches down to y = 0.14 - 0.25 = -0.11, into the floor. The crate is there too,
    // but on layer 1, so only the floor can answer.
    EXPECT_TRUE(Physics::CheckSphere({0, 0.14f, 0}, 0.25f, LayerMask::Of(0))) << "a ground check";
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 0.25f, LayerMask::Of(0)));
}

TEST_F(OverlapTest, InactiveObjectsHaveNoPresence) {
    GameObject& crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 1u);
    // Takes effect without a step, and so do reactivating the object and disabling just the
    // collider below.
    crate.SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f).empty());
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
    crate.SetActive(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 1u);
    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.5f).empty());
}

TEST_F(OverlapTest, MovedCollidersAreFoundWhereTheyAreAfterTheNextStep) {
    GameObject& crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    crate.GetTransform().SetPosition({5, 0, 0});
    crate.GetTransform().SetLocalScale({2, 2, 2});
    Step();
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.4f).empty());
    // The sphere covers y = 0.85 to 0.95 only. An unscaled crate would end at 0.5, so a hit needs
    // both the new position and the doubled size.
    EXPECT_EQ(Physics::OverlapSphere({5, 0.9f, 0}, 0.05f).size(), 1u) << "the scale reaches y = 1 now";
}

}  // namespace
}  // namespace physics_test

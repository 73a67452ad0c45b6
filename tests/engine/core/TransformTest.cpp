/*
 * Checks how transforms combine poses through their parents, keep world matrices up to date, move
 * between parents and turn Euler angles into rotations. Small hierarchies are built with
 * MakeTransform, changed through local or world setters, and read back against values worked out
 * by hand. Most expected values use quarter turns about y, which take +x to -z and -z to -x, so
 * they can be followed without a calculator.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recording.h"

namespace core_test {
namespace {

using engine::Transform;

// Absolute, not relative. The largest coordinates here are about 100, where neighbouring floats
// lie some 0.000008 apart, so rounding stays well inside it.
constexpr float kTolerance = 1e-4f;

// Compares by component with a tolerance because the sine and cosine of a right angle are not
// exact in floats.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and abs()
    // makes q and -q agree. The cosine is flat near 1, so this tolerance corresponds to about 1.6
    // degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

class TransformTest : public CoreTest {
protected:
    // Without a parent the object becomes a root of the active scene. The world owns it; the tests
    // hold only references.
    Transform& MakeTransform(const std::string& name, Transform* parent = nullptr) {
        return world.CreateObject(name, parent).GetTransform();
    }
};

TEST_F(TransformTest, WorldPoseComposesThroughTheParent) {
    Transform& parent = MakeTransform("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = MakeTransform("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalEulerAngles({0, 90, 0});

    // A quarter turn about y takes +x to -z; the parent's scale doubles the offset.
    ExpectNear(child.Position(), {1, 2, 1});
    // The parent's quarter turn and the child's own add up to a half turn.
    ExpectSameRotation(child.Rotation(), Transform::FromEuler({0, 180, 0}));
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // Going out and back must give the same point, so the inverse has to undo position, rotation
    // and scale in reverse order.
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, -1, 2})), {3, -1, 2});
    ExpectNear(child.InverseTransformDirection(child.TransformDirection({0, 0, -1})), {0, 0, -1});
}

// World matrices are kept between reads: every kind of change above an object must reach it.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
    Transform& top = MakeTransform("top");
    Transform& middle = MakeTransform("middle", &top);
    Transform& leaf = MakeTransform("leaf", &middle);
    Transform& elsewhere = MakeTransform("elsewhere");
    elsewhere.SetLocalPosition({0, 0, 100});
    leaf.SetLocalPosition({1, 0, 0});
    // glm matrices are stored by column, and column 3 holds the translation. Every call also reads
    // the matrix, so the next change meets one that has already been computed.
    const auto leafAt = [&] { return glm::vec3(leaf.LocalToWorld()[3]); };
    ExpectNear(leafAt(), {1, 0, 0});

    top.SetLocalPosition({0, 5, 0});
    ExpectNear(leafAt(), {1, 5, 0});
    // The leaf's offset of 1 inside middle becomes 3; top's height of 5 is not scaled.
    middle.SetLocalScale({3, 3, 3});
    ExpectNear(leafAt(), {3, 5, 0});
    // The offset (3, 0, 0) turns to (0, 0, -3), and top's position adds the 5.
    top.SetRotation(Transform::FromEuler({0, 90, 0}));
    ExpectNear(leafAt(), {0, 5, -3});
    // A second quarter turn makes a half turn in all, so the offset is now (-3, 0, 0).
    middle.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(leafAt(), {-3, 5, 0});
    // Moved again while already stale below: the leaf still sees the latest pose.
    top.SetLocalPosition({0, 7, 0});
    // Top's turn takes this (1, 0, 0) to (0, 0, -1). With the leaf's (-3, 0, 0) and top's new
    // height that gives (-3, 7, -1).
    middle.SetLocalPosition({1, 0, 0});
    ExpectNear(leafAt(), {-3, 7, -1});
    // With false, middle keeps its local pose under the new parent: its own quarter turn takes the
    // leaf's offset to (0, 0, -3), and adding (1, 0, 0) and (0, 0, 100) gives (1, 0, 97).
    middle.SetParent(&elsewhere, false);
    ExpectNear(leafAt(), {1, 0, 97});
    ExpectNear(leaf.TransformPoint({0, 0, 0}), leaf.Position());
}

TEST_F(TransformTest, SettingTheWorldPoseOfAChildSetsItsLocalPose) {
    Transform& parent = MakeTransform("parent");
    parent.SetLocalPosition({0, 10, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& child = MakeTransform("child", &parent);

    child.SetPositionAndRotation({0, 10, -5}, Transform::FromEuler({0, 90, 0}));
    // Relative to the parent the target is (0, 0, -5); undoing the parent's quarter turn takes -z
    // back to +x, hence (5, 0, 0).
    ExpectNear(child.LocalPosition(), {5, 0, 0});
    // glm::quat takes w first, so this is the identity: parent and child share the same world
    // rotation.
    ExpectSameRotation(child.LocalRotation(), glm::quat(1, 0, 0, 0));
    ExpectNear(child.Position(), {0, 10, -5});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOneWhenAsked) {
    Transform& parent = MakeTransform("parent");
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalEulerAngles({0, 45, 0});
    Transform& kept = MakeTransform("kept");
    kept.SetLocalPosition({1, 2, 3});
    Transform& local = MakeTransform("local");
    local.SetLocalPosition({1, 2, 3});

    // By default the world pose is kept and the local one recomputed, so the parent's 45 degrees
    // must not show up in kept's rotation.
    kept.SetParent(&parent);
    ExpectNear(kept.Position(), {1, 2, 3});
    ExpectSameRotation(kept.Rotation(), glm::quat(1, 0, 0, 0));
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {1, 2, 3});
    // The same local numbers now count from the parent, so the object itself has moved in the
    // world.
    ExpectNear(local.Position(), parent.TransformPoint({1, 2, 3}));

    // A null parent makes the object a root again, and it must be listed among the scene's roots
    // once more.
    kept.SetParent(nullptr);
    ExpectNear(kept.Position(), {1, 2, 3});
    EXPECT_THAT(world.ActiveScene().RootObjects(), ::testing::Contains(&kept.GetGameObject()));
}

TEST_F(TransformTest, ParentingUnderItselfOrItsDescendantIsRefused) {
    Transform& top = MakeTransform("top");
    Transform& below = MakeTransform("below", &top);
    LogCapture errors;
    // Accepting either call would close a loop, and a walk up the parents would never reach a
    // root. Each refusal logs one problem and changes neither the parents nor the list of roots.
    top.SetParent(&below);
    top.SetParent(&top);
    EXPECT_EQ(errors.Problems().size(), 2u);
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(below.Parent(), &top);
    EXPECT_THAT(world.ActiveScene().RootObjects(), ::testing::ElementsAre(&top.GetGameObject()));
}

TEST_F(TransformTest, HierarchyQueries) {
    Transform& root = MakeTransform("root");
    Transform& first = MakeTransform("first", &root);
    Transform& second = MakeTransform("second", &root);
    Transform& leaf = MakeTransform("leaf", &second);

    // The path starts below the object searched from, whereas Path() includes the root's own name.
    EXPECT_EQ(root.Find("second/leaf"), &leaf);
    EXPECT_EQ(root.Find("second/missing"), nullptr);
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(leaf.Path(), "root/second/leaf");
    EXPECT_EQ(&leaf.Root(), &root);
    // Holds at any depth, here for a grandchild, but neither upwards nor between different
    // branches.
    EXPECT_TRUE(leaf.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(leaf));
    EXPECT_FALSE(leaf.IsChildOf(first));
    EXPECT_EQ(second.SiblingIndex(), 1);
    EXPECT_EQ(root.GetChild(0), &first);
    EXPECT_EQ(leaf.GetGameObject().GetScene(), &world.ActiveScene());
}

// Euler angles in degrees: yaw about y, then pitch about x, then roll about z, read back in [0, 360).
struct EulerCase {
    // Degrees as (pitch, yaw, roll), matching x, y and z.
    glm::vec3 set;
    glm::vec3 read;
};

class EulerTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerTest, RoundTrips) {
    Transform& t = MakeTransform("t");
    t.SetEulerAngles(GetParam().set);
    ExpectNear(t.EulerAngles(), GetParam().read);
    // Guards the meaning as well as the numbers: the angles read back must rebuild the same
    // rotation.
    ExpectSameRotation(Transform::FromEuler(t.EulerAngles()), t.Rotation());
}

// The first case sets all three angles, so a wrong order of turns would show. The others check the
// range: -30 reads back as 330, -90 as 270 and 370 as 10.
INSTANTIATE_TEST_SUITE_P(Transform, EulerTest,
                         ::testing::Values(EulerCase{{30, 45, 10}, {30, 45, 10}},
                                           EulerCase{{0, 90, 0}, {0, 90, 0}},
                                           EulerCase{{-30, 0, 0}, {330, 0, 0}},
                                           EulerCase{{0, 0, -90}, {0, 0, 270}},
                                           EulerCase{{10, 370, 0}, {10, 10, 0}}));

TEST_F(TransformTest, AxesAreRightHandedWithForwardAlongMinusZ) {
    Transform& t = MakeTransform("t");
    ExpectNear(t.Forward(), {0, 0, -1});
    t.SetEulerAngles({0, 90, 0});  // a left turn, seen from above
    ExpectNear(t.Forward(), {-1, 0, 0});
    // Right and up stay perpendicular to forward: +x turns to -z while y, the axis of the turn, is
    // unaffected.
    ExpectNear(t.Right(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
    t.SetEulerAngles({90, 0, 0});  // pitch up
    ExpectNear(t.Forward(), {0, 1, 0});
}

}  // namespace
}  // namespace core_test

// Tests of the tweens of transforms, materials, images and audio sources, and of their targets' lifetimes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenFixture.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using enginetest::TweenFixture;
class TweenTargets : public TweenFixture {};

// Compares each axis separately, so a failure shows which one is off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenTargets, MoveTakesTheWorldPositionToItsTarget) {
  GameObject& parent = Make("parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& child = parent.CreateChild("view");
  child.transform().SetLocalPosition({1, 1, 1});
  tweens().Move(child.transform(), {0, 2, 0}, 1.0f).SetEase(Ease::Linear);
  Run(0.5, 0.5);
  // The child starts at (11, 1, 1) in the world, its parent's position plus its local one. Half
  // way to (0, 2, 0) is (5.5, 1.5, 0.5); a tween of the local position would end elsewhere because
  // the parent stands at x = 10.
  ExpectNear(child.transform().position(), {5.5f, 1.5f, 0.5f});
  Run(1.0);
  ExpectNear(child.transform().position(), {0, 2, 0});
}

TEST_F(TweenTargets, MoveYChangesTheWorldHeightOnly) {
  GameObject& figure = Make("figure");
  figure.transform().SetPosition({3, 1, -2});
  tweens().MoveY(figure.transform(), -0.243f, 2.0f);
  // Steps of 0.3 do not divide 2 seconds evenly, so the end value must not depend on a frame
  // landing on the due time.
  Run(2.0, 0.3);
  ExpectNear(figure.transform().position(), {3, -0.243f, -2});
}

TEST_F(TweenTargets, RotateTurnsTheWorldRotationAlongTheShorterArc) {
  GameObject& view = Make("view");
  const Quaternion to = Quaternion::FromEuler({0, 90, 0});
  tweens().Rotate(view.transform(), to, 1.0f).SetEase(Ease::Linear);
  Run(0.5, 0.5);
  // Half of 90 degrees under the linear ease is 45. The angle between rotations is compared
  // because a quaternion and its negative stand for the same rotation.
  EXPECT_NEAR(Quaternion::Angle(view.transform().rotation(), Quaternion::FromEuler({0, 45, 0})), 0.0f, 0.05f);
  Run(1.0);
  EXPECT_NEAR(Quaternion::Angle(view.transform().rotation(), to), 0.0f, 0.05f);
}

TEST_F(TweenTargets, LocalEulerTurnsEachAxisTheShortestWay) {
  GameObject& door = Make("door");
  door.transform().SetLocalEulerAngles({0, 350, 0});
  tweens().LocalEuler(door.transform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Run(0.5, 0.5);
  // Half way from 350 to 10 through 0, not back through 180.
  EXPECT_NEAR(DeltaAngle(door.transform().localEulerAngles().y, 0.0f), 0.0f, 0.05f);
  Run(1.0);
  // DeltaAngle measures around the circle, so 359.99 counts as close to 0 where a plain
  // subtraction would give almost 360.
  EXPECT_NEAR(DeltaAngle(door.transform().localEulerAngles().y, 10.0f), 0.0f, 0.05f);
}

TEST_F(TweenTargets, LocalEulerReachesTheDoorsOpenPose) {
  GameObject& door = Make("door");
  tweens().LocalEuler(door.transform(), {-90, 0, -133}, 1.0f);
  Run(1.0, 0.2);
  const Quaternion expected = Quaternion::FromEuler({-90, 0, -133});
  // At -90 degrees about x, different y and z angles can describe the same pose, so the rotations
  // are compared instead of the Euler angles.
  EXPECT_NEAR(Quaternion::Angle(door.transform().localRotation, expected), 0.0f, 0.1f);
}

TEST_F(TweenTargets, ScaleAndScaleXChangeTheLocalScale) {
  GameObject& a = Make("a");
  GameObject& b = Make("b");
  b.transform().SetLocalScale({2, 3, 4});
  tweens().Scale(a.transform(), {2, 2, 2}, 1.0f);
  tweens().ScaleX(b.transform(), 0.16f, 2.0f);
  // The run covers the longer tween. The one on a ends after 1 second and its scale must then stay
  // put, while y and z of b keep their 3 and 4.
  Run(2.0, 0.25);
  ExpectNear(a.transform().localScale, {2, 2, 2});
  ExpectNear(b.transform().localScale, {0.16f, 3, 4});
}

TEST_F(TweenTargets, MaterialColorFadesANamedColourProperty) {
  Material& material = Make("indicator").AddComponent<Material>();
  material.SetColor("_EmissionColor", Color::Red());
  tweens().MaterialColor(material, "_EmissionColor", Color::Green(), 1.0f).SetEase(Ease::Linear);
  Run(0.5, 0.5);
  // Half way from red to green, red has fallen to 0.5 and green has risen to 0.5.
  EXPECT_NEAR(material.GetColor("_EmissionColor").r, 0.5f, 1e-5f);
  EXPECT_NEAR(material.GetColor("_EmissionColor").g, 0.5f, 1e-5f);
  Run(1.0);
  // Exact equality on purpose: the last write must be the target itself, without rounding left
  // over from the interpolation.
  EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Green());
}

TEST_F(TweenTargets, FadeChangesAnImagesAlpha) {
  Image& image = Make("picture").AddComponent<Image>();
  image.SetAlpha(0.0f);
  tweens().Fade(image, 1.0f, 6.0f);
  Run(6.0, 0.5);
  EXPECT_EQ(image.alpha(), 1.0f);
}

TEST_F(TweenTargets, VolumeChangesAnAudioSourcesVolume) {
  AudioSource& source = Make("music").AddComponent<AudioSource>();
  tweens().Volume(source, 0.0f, 1.0f);
  Run(0.5, 0.5);
  // No ease is set, so the default OutQuad has covered 0.75 of the way at half time. Going from
  // volume 1 to 0, that leaves 0.25.
  EXPECT_NEAR(source.volume, 0.25f, 1e-5f);
  Run(1.0);
  EXPECT_EQ(source.volume, 0.0f);
}

TEST_F(TweenTargets, TheStartValueIsReadWhenTheDelayIsOver) {
  GameObject& figure = Make("figure");
  tweens().MoveY(figure.transform(), 10.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
  Run(0.5, 0.5);
  // The figure is moved during the delay. The tween starts at 1 second from height 4, and at 1.5
  // seconds it is half way to 10, which is 7.
  figure.transform().SetPosition({0, 4, 0});
  Run(1.0, 0.5);
  EXPECT_NEAR(figure.transform().position().y, 7.0f, 1e-4f);
}

TEST_F(TweenTargets, ATweenWhoseTargetIsDestroyedEndsSilently) {
  GameObject& figure = Make("figure");
  Tween t =
      tweens().Move(figure.transform(), {1, 1, 1}, 1.0f).OnComplete(Note("done")).OnUpdate(Note("update"));
  Run(0.2, 0.1);
  // Drops the update notes of the first 0.2 seconds, so any entry found later was written after
  // the target was destroyed.
  events.clear();
  Destroy(figure);
  Run(2.0, 0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(t.IsActive());
  // The handle outlives its tween. Calls through it must neither bring the tween back nor run its
  // callbacks.
  t.Complete().Restart();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTargets, APausedTweenWhoseTargetIsDestroyedIsDroppedToo) {
  Image& image = Make("picture").AddComponent<Image>();
  Tween t = tweens().Fade(image, 1.0f, 1.0f).Pause();
  Destroy(image.gameObject());
  // A paused tween does not advance, yet the step must still notice that its target is gone, or
  // the tween would stay in the active count for good.
  Run(0.1);
  EXPECT_EQ(tweens().ActiveCount(), 0);
  EXPECT_FALSE(t.IsActive());
}

class Script : public Component {
 public:
  float field = 0.0f;
};

TEST_F(TweenTargets, AFloatTweenWithAnOwnerEndsWithIt) {
  Script& script = Make("script").AddComponent<Script>();
  // The setter writes through a plain pointer to the script. Passing the script as owner ends the
  // tween with it, so the setter is not called on a destroyed object.
  Tween t = tweens()
                .Float(script, 0.0f, 1.0f, 1.0f, [s = &script](float v) { s->field = v; })
                .OnComplete(Note("done"));
  Run(0.5, 0.25);
  Destroy(script);
  Run(1.0, 0.25);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargets, ALinkedTweenEndsWithItsLink) {
  Script& script = Make("script").AddComponent<Script>();
  // Counter writes into the fixture and has no target of its own, so the link is the only thing
  // that ties this tween to the script.
  Tween t = Counter(1.0f).SetLink(script).OnComplete(Note("done"));
  Destroy(script);
  Run(2.0);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargets, TweensOfAScenesObjectsEndWhenTheSceneIsReplaced) {
  Image& image = Make("picture").AddComponent<Image>();
  Tween t = tweens().Fade(image, 0.0f, 5.0f).OnComplete(Note("done"));
  Run(0.5);
  world.scenes().LoadNow("Other");
  // In total 6.5 seconds pass, more than the 5 the fade needs, so a surviving tween would have
  // left its note.
  Run(6.0, 0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargets, TwoTweensOnOneValueWriteInTheOrderTheyWereMade) {
  Image& image = Make("picture").AddComponent<Image>();
  image.SetAlpha(0.5f);
  tweens().Fade(image, 0.0f, 2.0f).SetEase(Ease::Linear);
  tweens().Fade(image, 1.0f, 2.0f).SetEase(Ease::Linear);
  Run(1.0, 1.0);
  // Both tweens start from 0.5. Half way, the first writes 0.25 and the second then writes 0.75,
  // so the later one decides what is seen.
  EXPECT_NEAR(image.alpha(), 0.75f, 1e-5f);
}

}  // namespace
}  // namespace engine

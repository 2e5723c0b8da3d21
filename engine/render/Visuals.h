// How a scene builder makes a scene drawable by any frontend: one include for every visual model.
//
// These are general, state-only components; what a thing of the game is (an enemy's figure, the monitor,
// a camera feed, the lamp's light) is said by the marks of scenes/present/, which the presenters read:
//
//   view   : one object with a ViewCamera; the world is seen from its transform.
//   shapes : MeshShape boxes and quads. Emission comes from a Material "_EmissionColor" on the same
//            object. A PointLight lights what is near while its object is active.
//   taps   : a BoxCollider on an object makes it tappable; a tap reaches it as World::Tap (OnMouseDown).
//   screen : widgets (Text, Image, Button, Dropdown, Toggle, Slider) sit on objects with a UiRect in a
//            1280 x 720 canvas; panels are Images.
//
// Units: metres and degrees; Y is up and a view looks along its local +Z (left-handed).
#pragma once

#include "engine/render/BoxCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/render/PointLight.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"

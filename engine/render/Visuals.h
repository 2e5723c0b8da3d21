// How a scene builder makes a scene drawable by any frontend: one include for every visual model.
//
// The frontends draw nothing that the scene does not describe. A builder attaches these state-only
// components to the scene's objects; a frontend walks the active objects and draws them:
//
//   view   : one object with a ViewCamera; the office is seen from its transform (MonitorTurn moves it).
//   office : MeshShape boxes and quads (desk, walls, doors, the generator's spinning part as a child of
//            the turning transform, ...). Emission comes from a Material "_EmissionColor" on the same
//            object. A PointLight on the lamp's light object lights what is near while it is active.
//   taps   : a BoxCollider on an object makes it tappable; a tap reaches it as World::Tap (OnMouseDown).
//   monitor: a MeshShape quad with a MonitorView shows the monitor picture; each feed object in
//            CameraSwitch.ScreenCameras carries a FeedView (the place it shows) and an Image (the feed
//            picture that John mutes by disabling it). The active feed is the one drawn.
//   figures: every figure or prop of a place carries a FigureView: place 0 stands in the office (drawn
//            in 3D at its transform, honouring its scale and height), place i >= 1 in camera feed i.
//   screen : widgets (Text, Image, Button, Dropdown, Toggle, Slider) sit on objects with a UiRect in a
//            1280 x 720 canvas; panels are Images, kill and win screens are panels the game activates.
//
// Units: metres and degrees; Y is up and a view looks along its local +Z (left-handed).
#pragma once

#include "engine/render/BoxCollider.h"
#include "engine/render/FeedView.h"
#include "engine/render/FigureView.h"
#include "engine/render/MeshShape.h"
#include "engine/render/MonitorView.h"
#include "engine/render/PointLight.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"

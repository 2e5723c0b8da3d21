// The sprite names the scenes give their Images, and the Art each one stands for. Presenters resolve a
// sprite when it changes, never per frame.
//
//   ""                  a plain panel in the Image's colour     "Gradient"  the colour fading downwards
//   "Static"            moving noise                            "Win"       the sunrise of the win screen
//   "Kill/<Enemy>"      that enemy's kill screen                "Scream/<Enemy>", "Face/<Enemy>" likewise
//   "Portrait/<Enemy>"  a framed picture of that enemy ("Picture": a plain picture, "Entity": the event's)
//   "OnFeed/<Enemy>"    that enemy from head to feet, as a feed shows it
//   "Portrait/Family"   the family photo                        "Portrait/Vexlo"  the advert
//   anything else       a pattern of its own, the same for the same name
#pragma once

#include <string_view>

#include "scenes/present/Art.h"

namespace present {

Art ArtOf(std::string_view sprite);

}  // namespace present

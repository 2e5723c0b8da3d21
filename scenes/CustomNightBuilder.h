// The menu's custom night: its button beside the extras, its screen, and the stars under the title.
#pragma once

struct MenuParts;

class CustomNightBuilder {
 public:
  // After the main column's buttons: the custom night's button takes half of the extras' row.
  static void Build(MenuParts& parts);
};

// Builds the menu's supply-drop panel: the kept countdown, its clock and draining bar, order and collect.
#pragma once

struct MenuParts;

class SupplyDropBuilder {
 public:
  // The countdown's name (its preferences end in it) and length.
  static constexpr const char* kCountdownName = "SupplyDrop";
  static constexpr int kMinutes = 10;

  static void Build(MenuParts& parts);
};

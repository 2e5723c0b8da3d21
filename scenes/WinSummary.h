// What the night's win screen sums up: the time the player spent at the monitor, the visitors driven
// off and the continues used.
#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace engine {
class LocalizedText;
}  // namespace engine

class Enemy;
struct NightEvent;

class WinSummary : public engine::Component {
 public:
  // The night's enemies; the drive-offs of those that come for the player count.
  std::vector<Enemy*> enemies;
  engine::LocalizedText* text = nullptr;  // the term "Win/Summary" with Minutes, Seconds, DrivenOff, Continues

  void Start() override;
  void Update() override;
  // The win screen comes up: the figures go into its text.
  void Fill();

  double MonitorSeconds() const { return monitorSeconds_; }
  int DrivenOff() const { return drivenOff_; }
  int ContinuesUsed() const { return continues_; }

 private:
  void Counted() { ++drivenOff_; }
  // The kill manager's word on the night: each continue it grants, by the offer or by luck.
  void Heard(const NightEvent& event);

  double monitorSeconds_ = 0;
  double lastTime_ = 0;
  int drivenOff_ = 0;
  int continues_ = 0;
};

// What the night's win screen sums up: the time the player spent at the monitor, the visitors driven
// off and the continues used.
#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace engine {
class LocalizedText;
}  // namespace engine

class ContinueOffer;
class Enemy;

class WinSummary : public engine::Component {
 public:
  std::vector<Enemy*> enemies;  // whose drive-offs count
  std::vector<ContinueOffer*> continues;  // the continue offer and the try of luck
  engine::LocalizedText* text = nullptr;  // the term "Win/Summary" with Minutes, Seconds, DrivenOff, Continues

  void Start() override;
  void Update() override;
  // The win screen comes up: the figures go into its text.
  void Fill();

  double MonitorSeconds() const { return monitorSeconds_; }
  int DrivenOff() const { return drivenOff_; }
  int ContinuesUsed() const;

 private:
  void Counted() { ++drivenOff_; }

  double monitorSeconds_ = 0;
  double lastTime_ = 0;
  int drivenOff_ = 0;
};

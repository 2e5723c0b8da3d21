// Adds to a night what links it to the rest of the game: the heartbeat, the volumes, the comfort options,
// the spare continue, and the process start.
#pragma once

struct NightParts;

class NightFlowBuilder {
 public:
  // Runs last in the night's build, once its screens exist.
  static void Build(NightParts& parts);

 private:
  static void Volumes(NightParts& parts);
  static void Comfort(NightParts& parts);
  static void Spare(NightParts& parts);
};

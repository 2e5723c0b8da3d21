// `nightdesk demo`: a headless night clock run from midnight to 06 : 00 AM, printing what it shows and logs.
#pragma once

#include <iosfwd>

class DemoTool {
 public:
  // Builds a scene with a fast clock (0.01 s per game minute), advances it until the night ends and
  // prints each text the clock shows and every log line; 0 when the night ended as it should.
  static int Run(std::ostream& out);
};

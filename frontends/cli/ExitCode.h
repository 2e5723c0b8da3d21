// The exit codes every nightdesk command shares.
#pragma once

namespace ExitCode {

// What was asked could not be done: a file not written, a picture not drawn.
inline constexpr int kFailed = 1;
// What was given is refused (an option, a value, an action, a file that is not what it should be): one
// line on stderr says why, whichever part of the command refused it.
inline constexpr int kRefused = 2;

}  // namespace ExitCode

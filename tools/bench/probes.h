#pragma once

#include <string>

// The measurements that need a process of their own, so that each starts cold and its peak memory is its own. Each
// prints its figures on standard output, one `name value` a line, and the log goes to standard error.
namespace bench {

/// The frames of play that each pass of a subject is measured over.
inline constexpr int MeasuredFrames = 600;
/// The size of the window, as in the harness: a phone's proportions at a modest resolution.
inline constexpr double WindowWidth = 432;
inline constexpr double WindowHeight = 768;

/// A frame's logic with the drawing discarded, then a whole frame drawn with OpenGL, each on average over the play;
/// the longest frame in play and the room change, and a whole frame of the bare window just before and after. `logic`,
/// `longest-logic`, `frame`, `longest`, `change` and `bare-frame` in milliseconds, and `scrolls` as 0 or 1.
int ProbeSubject(const std::string& name);
/// Starts the bare window or the game and draws the first frame. `first-frame` is the moment that it was done, in
/// nanoseconds of the steady clock, which all processes share.
int ProbeStart(bool bare);
/// Goes from home to every room and game in turn, and back, until it has changed rooms that many times. `early` and
/// `late` are the memory held at home after the first round and after all of them, in kilobytes, and
/// `early-changes` and `changes` how many changes those were.
int ProbeRoomChanges(int changes);
/// An adult at home goes to the background and comes back that many seconds later. `catch-up` is how long the return
/// and the second after it took to run, drawing discarded, in milliseconds.
int ProbeCatchUp(long long secondsAway);
/// Runs the bare window or the game in the desktop's own frame loop, until the process is told to end.
int RunDesktop(bool bare);

} // namespace bench

// How long a test waits for an event it is sure to get (a window shown, a list closed, a
// timer fired, a form built). The wait ends as soon as the event comes, so the bound is
// long: a machine busy with other work may take many seconds where a quiet one takes
// milliseconds, and only a wait that never ends is a fault.
#pragma once

inline constexpr int EventWaitMs = 120000;

// A write on a full disk, made without root: the write runs in a child process whose
// files cannot grow past a few bytes (RLIMIT_FSIZE, SIGXFSZ ignored, so EFBIG comes back;
// or SIGXFSZ with its default action, for a write that must meet the signal itself).
#pragma once

#include <functional>

enum class ShortWrite { Succeeded, Failed, ChildDied };

// How the child meets the signal a write past the limit raises.
enum class SizeSignal { Ignored, Default };

// Runs `write` (true when it reported success) in such a child and says how it ended.
ShortWrite writeWithFullDisk(const std::function<bool()>& write, long limitBytes = 16,
                             SizeSignal signal = SizeSignal::Ignored);

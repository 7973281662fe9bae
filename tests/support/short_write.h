// A write on a full disk, made without root: the write runs in a child process whose
// files cannot grow past a few bytes (RLIMIT_FSIZE, SIGXFSZ ignored, so EFBIG comes back).
#pragma once

#include <functional>

enum class ShortWrite { Succeeded, Failed, ChildDied };

// Runs `write` (true when it reported success) in such a child and says how it ended.
ShortWrite writeWithFullDisk(const std::function<bool()>& write, long limitBytes = 16);

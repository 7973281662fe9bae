// Guards that put a global back when a test's scope ends, whatever way it ends, so no
// test leaves a changed global to the tests after it.
#pragma once

#include <functional>
#include <utility>

// Keeps a copy of `value` and writes it back on destruction.
template <typename T>
class ScopedValue {
public:
    explicit ScopedValue(T& value) : value_(value), saved_(value) {}
    ~ScopedValue() { value_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& value_;
    T saved_;
};

// Runs `undo` on destruction: for a global that a test sets through a function.
class OnScopeExit {
public:
    explicit OnScopeExit(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~OnScopeExit()
    {
        if (undo_)
            undo_();
    }
    OnScopeExit(const OnScopeExit&) = delete;
    OnScopeExit& operator=(const OnScopeExit&) = delete;

private:
    std::function<void()> undo_;
};

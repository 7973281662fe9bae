// Small helpers that turn a handle into its object for one call: an unknown handle or
// one of another kind makes the call do nothing and answer 0.
#pragma once

#include "objects.h"

#include <type_traits>

namespace rmcore {

// Runs `f` on the object and marks it changed; 1 on success. `f` may return false to
// refuse a value, which then answers 0 and changes nothing.
template <typename T, typename F>
int32_t change(int32_t handle, F&& f)
{
    T* o = lookupAs<T>(handle);
    if (!o)
        return 0;
    if constexpr (std::is_same_v<decltype(f(*o)), bool>) {
        if (!f(*o))
            return 0;
    } else {
        f(*o);
    }
    o->touch();
    return 1;
}

// The value `f` reads from the object, or `fallback`.
template <typename T, typename R, typename F>
R read(int32_t handle, R fallback, F&& f)
{
    const T* o = lookupAs<T>(handle);
    return o ? static_cast<R>(f(*o)) : fallback;
}

// A handle handed back to a caller carries its own reference.
inline int32_t handBack(int32_t handle) { return addRef(handle) > 0 ? handle : 0; }

inline bool validIndex(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

} // namespace rmcore

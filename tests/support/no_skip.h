// A test that cannot run here (no OpenGL context, no decimal-comma locale) skips on a
// developer's machine; with KURVAST_NO_SKIP set, as scripts/test.sh sets it, it fails
// instead, so a run without that coverage cannot pass.
#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

#define SKIP_UNLESS_REQUIRED(reason)                                              \
    do {                                                                          \
        if (qEnvironmentVariableIsSet("KURVAST_NO_SKIP"))                         \
            FAIL() << reason << " (KURVAST_NO_SKIP is set, so this is a failure)"; \
        GTEST_SKIP() << reason;                                                   \
    } while (0)

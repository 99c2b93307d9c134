#pragma once

#include <QtGlobal>

namespace test {

// The tests of this folder have a short form, and a long one that scripts/soak asks for.
inline bool IsSoak() {
    return qEnvironmentVariableIsSet("QUILLORY_SOAK");
}

}  // namespace test

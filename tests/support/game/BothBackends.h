#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/game/GameDriver.h"

namespace test {

// A suite that is played against the full local backend and again against one whose answers carry only what the
// game is meant to read, as a backend written from the wire alone may send.
class AgainstBothBackends : public testing::TestWithParam<bool> {
protected:
    GameOptions Against(GameOptions options = {}) const {
        options.minimalAnswers = GetParam();
        return options;
    }
};

inline std::string BackendName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "MinimalAnswers" : "FullAnswers";
}

}  // namespace test

#define QUILLORY_AGAINST_BOTH_BACKENDS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Backend, Suite, testing::Bool(), test::BackendName)

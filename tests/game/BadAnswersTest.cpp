/*
 * Spoils the backend's answers along each road and checks that the game still finds the map, and
 * is playable after a restart. Overwrite goes through an answer by protobuf reflection, so a new
 * field needs no change here; it hands single values to OverwriteField and lists to OverwriteList,
 * and both call it again for nested messages. The test passes it to the backend as a distortion
 * once the road's approach is done, and heals the backend before it judges the game.
 */
#include <set>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "game/Roads.h"

namespace {

using backend::Message;
using google::protobuf::FieldDescriptor;
using test::GameDriver;
using test::Road;

// What every field of an answer is overwritten with.
struct Nonsense {
    const char* name;
    // Cut to the range of int for 32-bit fields. Zero also turns every single bool to false; any
    // other number leaves them as they are.
    std::int64_t number;
    // Nothing leaves the texts as they are.
    std::optional<std::string> text;
    // How many times over a list holds its entries.
    int copies;
};

// With "Huge", for example, a list of 3 messages grows to 120, a 32-bit number becomes 2147483647
// and a single text 5000 letters.
const Nonsense kNonsense[] = {
    {"Empty", 0, "", 0},
    {"Huge", std::numeric_limits<std::int64_t>::max(), std::string(5000, 'W'), 40},
    {"Negative", std::numeric_limits<std::int64_t>::min(), "-1", 1},
    {"MinusOne", -1, std::nullopt, 1},
    {"OutOfRange", 9999, std::nullopt, 2},
};

// Declared ahead because the two functions below and this one call each other.
void Overwrite(Message& message, const Nonsense& nonsense);

void OverwriteList(Message& message, const FieldDescriptor* field, const Nonsense& nonsense) {
    const auto& access = *message.GetReflection();
    // Taken before the loop, which appends to the same list: a size read anew each time would take
    // in the copies and never be reached.
    const int size = access.FieldSize(message, field);
    if (nonsense.copies == 0) {
        access.ClearField(&message, field);
        return;
    }
    for (int index = 0; index < size; ++index) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            Message& entry = *access.MutableRepeatedMessage(&message, field, index);
            // Overwritten first, so that the copies carry the nonsense too. The reference stays
            // good while the list grows, as protobuf keeps repeated messages behind pointers.
            Overwrite(entry, nonsense);
            for (int copy = 1; copy < nonsense.copies; ++copy) {
                access.AddMessage(&message, field)->CopyFrom(entry);
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            const std::string entry = access.GetRepeatedString(message, field, index);
            for (int copy = 0; copy < nonsense.copies; ++copy) {
                access.AddString(&message, field, nonsense.text.value_or(entry));
            }
        }
    }
}

void OverwriteField(Message& message, const FieldDescriptor* field, const Nonsense& nonsense) {
    using Limits = std::numeric_limits<int>;
    const auto& access = *message.GetReflection();
    // A bare cast would keep only the low 32 bits and turn the largest number into -1 and the
    // smallest into 0.
    const auto narrow = static_cast<int>(std::clamp<std::int64_t>(nonsense.number, Limits::min(), Limits::max()));
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: access.SetInt32(&message, field, narrow); break;
        case FieldDescriptor::CPPTYPE_INT64: access.SetInt64(&message, field, nonsense.number); break;
        // MutableMessage creates a message that the answer had left out, so absent parts arrive
        // filled with nonsense. The recursion ends only if no message type holds itself through
        // single fields.
        case FieldDescriptor::CPPTYPE_MESSAGE: Overwrite(*access.MutableMessage(&message, field), nonsense); break;
        case FieldDescriptor::CPPTYPE_BOOL:
            access.SetBool(&message, field, nonsense.number != 0 && access.GetBool(message, field));
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            access.SetString(&message, field, nonsense.text.value_or(access.GetString(message, field)));
            break;
        default: break;
    }
}

// The access token is spared, or the backend would refuse every later call and there would be nothing to see.
void Overwrite(Message& message, const Nonsense& nonsense) {
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message.GetDescriptor()->field(index);
        if (field->name() != "accessToken") {
            (field->is_repeated() ? OverwriteList : OverwriteField)(message, field, nonsense);
        }
    }
}

// Walks the road once undisturbed, in a game of its own, to learn which methods it calls. The
// calls of the approach are forgotten first, and the set drops repeats.
std::set<std::string> MethodsOn(const Road& road) {
    GameDriver game(road.Options());
    road.approach(game);
    game.Backend().ForgetCalls();
    road.TryToWalk(game);
    const std::vector<std::string> methods = game.Backend().Methods();
    return {methods.begin(), methods.end()};
}

using Journey = test::Journey<Nonsense>;

class BadAnswers : public testing::TestWithParam<Journey> {};

// First every answer is bad; the long form goes on to each method alone, which lets the player get further.
TEST_P(BadAnswers, CrashNothingAndAreForgottenWithTheNextLaunch) {
    const auto [road, nonsense] = GetParam();
    // In the long form, a road that calls 5 methods is walked 6 more times, each in a new game.
    std::set<std::string> methods = test::IsSoak() ? MethodsOn(*road) : std::set<std::string>();
    methods.insert(backend::TestBackend::kAnyMethod);
    for (const std::string& method : methods) {
        SCOPED_TRACE(method);
        GameDriver game(road->Options());
        game.TolerateInLog("");
        road->approach(game);
        game.Backend().Distort(method, [nonsense](Message& answer) { Overwrite(answer, *nonsense); });

        // Whether the walk succeeds is not checked: bad answers may well block the road, and only
        // the way out of it counts.
        road->TryToWalk(game);
        game.Screenshot();
        game.Backend().Heal();
        EXPECT_NO_THROW(game.FindWayToMap());
        game.Restart();
        EXPECT_NO_THROW(game.ExpectPlayable());
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, BadAnswers, testing::ValuesIn(Journey::Through(kNonsense)),
                         testing::PrintToStringParamName());

}  // namespace

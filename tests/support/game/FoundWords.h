/*
 * Fills the model of a word list popup from plain pairs of text and description, wrapping each in
 * the protobuf message that the model takes.
 */
#pragma once

#include <initializer_list>
#include <memory>

#include "core/popups/models/WordListModels.h"

namespace test {

struct FoundWord {
    std::string text;
    std::string description;
};

// The model type cannot be deduced, so the caller names it. Words are added in the given order.
template <std::derived_from<core::WordListPopupModel> Model>
std::shared_ptr<Model> FoundWords(std::initializer_list<FoundWord> words) {
    const auto model = std::make_shared<Model>();
    for (const FoundWord& found : words) {
        geniusPoints::UserWord word;
        word.mutable_word()->set_word(found.text);
        word.mutable_word()->set_description(found.description);
        model->AddWord(word);
    }
    return model;
}

}  // namespace test

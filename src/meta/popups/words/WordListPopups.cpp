/*
 * Shows a list of words either in one line or one at a time with a description. The base Init
 * stores the model, turns an empty list away and only then calls the derived SetWords, so both
 * versions start with at least one word.
 */
#include "meta/popups/words/WordListPopups.h"

namespace meta {

void WordListPopupView::Init(std::shared_ptr<core::WordListPopupModel> model) {
    _model = std::move(model);
    if (Words().empty()) {
        ClosePopup();
        return;
    }
    _closeButton->OnClick(Showing(), [this] { OnClickCloseButton(); });
    SetWords();
}

void WordListPopupView::OnClickCloseButton() {
    // The words are cleared before the callback, which closes the popup.
    _model->ClearWords();
    engine::Invoke(_model->OnClickCloseButton);
}

void BonusWordsPopupView::SetWords() {
    QStringList texts;
    for (const geniusPoints::UserWord& found : Words()) {
        texts.append(QString::fromStdString(found.word().word()));
    }
    _descriptionText->SetText(texts.join(", ").toUpper().toStdString());
}

void DictionaryPopupView::SetWords() {
    _prevWordButton->OnClick(Showing(), [this] { OnClickPrevButton(); });
    _nextWordButton->OnClick(Showing(), [this] { OnClickNextButton(); });
    ShowWord(0);
}

void DictionaryPopupView::ShowWord(int counter) {
    const int last = static_cast<int>(Words().size()) - 1;
    // The clamp needs last >= 0, which is why Init turns an empty list away. Of 3 words, counter 2
    // shows "3 / 3" and disables the next button.
    _index = std::clamp(counter, 0, last);
    const geniusPoints::Word& word = Words()[_index].word();
    _titleText->SetText(word.word());
    _descriptionText->SetText(word.description());
    _countWordsText->SetText(fmt::format("{} / {}", _index + 1, last + 1));
    _prevWordButton->SetInteractable(_index > 0);
    _nextWordButton->SetInteractable(_index < last);
}

}  // namespace meta

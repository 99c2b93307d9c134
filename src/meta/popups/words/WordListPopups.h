/*
 * Provides two popups that list words, as two views and two controllers over shared bases. A
 * controller's Init takes the model as its own type, hooks closing into it and passes it to the
 * view, which lays out the words through SetWords. Closing runs the other way: the close button
 * and the back key both go to the view, which clears the words and calls the model's callback, and
 * that closes the popup.
 */
#pragma once

#include "core/popups/BasePopupController.h"
#include "core/popups/models/WordListModels.h"

namespace meta {

// What the two word lists share: the words, and closing.
class WordListPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(engine::Label* descriptionText MEMBER _descriptionText REQUIRED)

public:
    void Init(std::shared_ptr<core::WordListPopupModel> model);
    void OnClickCloseButton();

protected:
    // Init calls this last, after the model is stored and found to have words.
    virtual void SetWords() = 0;
    // Dereferences the model, so it must not be called before Init.
    const std::vector<geniusPoints::UserWord>& Words() const { return _model->Words(); }

    engine::Label* _descriptionText = nullptr;

private:
    engine::Button* _closeButton = nullptr;
    std::shared_ptr<core::WordListPopupModel> _model;
};

// All the words in one line.
class BonusWordsPopupView : public meta::WordListPopupView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void SetWords() override;
};

// One word at a time, with its description.
class DictionaryPopupView : public meta::WordListPopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* prevWordButton MEMBER _prevWordButton REQUIRED)
    Q_PROPERTY(engine::Button* nextWordButton MEMBER _nextWordButton REQUIRED)
    Q_PROPERTY(engine::Label* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(engine::Label* countWordsText MEMBER _countWordsText REQUIRED)

protected:
    void SetWords() override;

private:
    void ShowWord(int counter);
    // May step past the end; ShowWord clamps the index.
    void OnClickNextButton() { ShowWord(_index + 1); }
    void OnClickPrevButton() { ShowWord(_index - 1); }

    engine::Button* _prevWordButton = nullptr;
    engine::Button* _nextWordButton = nullptr;
    engine::Label* _titleText = nullptr;
    engine::Label* _countWordsText = nullptr;
    // Counts from 0, while the label counts from 1.
    int _index = 0;
};

class WordListPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(meta::WordListPopupView* view MEMBER _view REQUIRED)

protected:
    template <class Model>
    void InitAs(const std::shared_ptr<core::BasePopupModel>& baseModel) {
        const auto model = ModelAs<Model>(baseModel);
        // Set before the view gets the model, so closing works from the first tap.
        model->OnClickCloseButton = [this] { OnClickCloseButton(); };
        _view->Init(model);
    }

    void OnClickCloseButton() { Close(); }

    // Goes through the view, since calling Close directly would leave the words uncleared.
    void OnBackKey() override { _view->OnClickCloseButton(); }

private:
    WordListPopupView* _view = nullptr;
};

class BonusWordsPopupController : public meta::WordListPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> model) override { InitAs<core::BonusWordsPopupModel>(model); }
};

class DictionaryPopupController : public meta::WordListPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> model) override { InitAs<core::DictionaryPopupModel>(model); }
};

}  // namespace meta

/*
 * Wires up the level screen's title and buttons, and gathers the words for the dictionary popup.
 * The gathering is a chain of three requests: the level's main words, the dictionary of all
 * levels, then the dictionary of this level. Each answer adds to _words, and the last one opens
 * the popup. The whole chain runs under _gathering, which a new click renews.
 */
#include "play/level/TopPanelView.h"

#include <google/protobuf/util/message_differencer.h>

#include "core/Scene.h"
#include "core/audio/MusicManager.h"
#include "core/popups/PopupManager.h"
#include "core/popups/models/WordListModels.h"

namespace play {
namespace {

using geniusPoints::ResponseGet;
using geniusPoints::UserWord;

// Compares whole messages, not just the text, so two entries for one word stay apart if another
// field differs.
void AddIfNew(std::vector<UserWord>& words, const UserWord& word) {
    const auto isSame = [&](const UserWord& other) {
        return google::protobuf::util::MessageDifferencer::Equals(word, other);
    };
    if (std::ranges::none_of(words, isSame)) {
        words.push_back(word);
    }
}

}  // namespace

void TopPanelView::Start() {
    _dictionaryButton->OnClick(Life(), [this] { OnClickDictionaryButton(); });
    _backToMapButton->OnClick(Life(), [this] { OnClickBackToMapButton(); });
    engine::Input::Current().OnBack(Life(), *this, [this] { OnClickBackToMapButton(); });
    _player->GetPlayerModel().MapLevel().Subscribe(Life(), [this](int level) { OnChangePlayerLevel(level); });
}

void TopPanelView::OnChangePlayerLevel(int level) {
    _titleText->SetText(fmt::format("LEVEL {}", level));
}

void TopPanelView::OnClickBackToMapButton() {
    // Switched off first, so a second press cannot ask for the map again while it loads.
    _backToMapButton->SetInteractable(false);
    Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::WorldMap);
}

void TopPanelView::OnClickDictionaryButton() {
    Services().Resolve<core::MusicManager>().PlaySound(core::SoundsNames::MenuButtonClick);
    // Read once and passed along, so the whole chain asks about the level of the click.
    const int level = _player->GetMapLevel();
    // Renewing cuts off a gathering still under way, so its late answers cannot mix with the new
    // ones. The assignment clears what it had left in the list.
    _client->GetMainWords(_gathering.Renew(), level, [this, level](const ResponseGet& found) {
        _words.assign(found.data().begin(), found.data().end());
        AddBonusWords(level);
    });
}

void TopPanelView::AddBonusWords(int level) {
    _client->GetDictionary(_gathering, [this, level](const ResponseGet& ofAllLevels) {
        std::ranges::copy(ofAllLevels.data(), std::back_inserter(_words));
        _client->GetDictionaryByLevel(_gathering, level, [this](const ResponseGet& ofThisLevel) {
            for (const UserWord& word : ofThisLevel.data()) {
                AddIfNew(_words, word);
            }
            ShowDictionary();
        });
    });
}

void TopPanelView::ShowDictionary() {
    auto& popupManager = Services().Resolve<core::PopupManager>();
    if (_words.empty()) {
        popupManager.ShowNotice("Dictionary is empty.");
        return;
    }
    // The projection returns a reference, which spares a copy of the text at each comparison.
    std::ranges::sort(_words, {}, [](const UserWord& word) -> const std::string& { return word.word().word(); });
    const auto model = std::make_shared<core::DictionaryPopupModel>();
    // The exchange leaves _words empty for the next gathering, while the words themselves are
    // moved into the popup's model.
    for (UserWord& word : std::exchange(_words, {})) {
        model->AddWord(std::move(word));
    }
    popupManager.ShowPopup(core::PopupNames::DICTIONARY_POPUP, model);
}

}  // namespace play

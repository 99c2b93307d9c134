#pragma once

#include "core/popups/PopupManager.h"
#include "engine/Engine.h"

namespace app {

// The menu of the test scene, and the one page that is shown in its place.
class TestPages : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* menu MEMBER _menu REQUIRED)
    // Made for each showing of the menu: hidden counters would still answer the flights of a page.
    Q_PROPERTY(QQmlComponent* counters MEMBER _counters REQUIRED)
    // Shown while a page is. The page is made in the holder.
    Q_PROPERTY(engine::Node* frame MEMBER _frame REQUIRED)
    Q_PROPERTY(engine::Node* holder MEMBER _holder REQUIRED)
    Q_PROPERTY(engine::Label* title MEMBER _title REQUIRED)
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)

public:
    void Open(QQmlComponent* page, const std::string& title);

protected:
    void Start() override;

private:
    void ShowMenu();
    void Replace(QQmlComponent* content, engine::Node& parent);

    engine::Node* _menu = nullptr;
    QQmlComponent* _counters = nullptr;
    engine::Node* _frame = nullptr;
    engine::Node* _holder = nullptr;
    engine::Label* _title = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Node* _content = nullptr;
};

// What the button that it lies in leads to.
class TestLink : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Start() override;
    engine::Button& Owner();
    virtual void Follow() = 0;
};

class PageLink : public app::TestLink {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* page MEMBER _page REQUIRED)

    void Follow() override;

    QQmlComponent* _page = nullptr;
};

class SceneLink : public app::TestLink {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneName MEMBER _sceneName REQUIRED)

    void Follow() override;

    engine::Injected<engine::SceneManager> _scenes{this};
    QString _sceneName;
};

// Opens a popup that the game never does, with a model made up for it.
class PopupLink : public app::TestLink {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString popupName MEMBER _popupName REQUIRED)
    // For a popup that shows a reward.
    Q_PROPERTY(int amount MEMBER _amount)

    void Follow() override;
    std::shared_ptr<core::BasePopupModel> ModelFor(core::PopupNames popup, const engine::Action& hide) const;

    engine::Injected<core::PopupManager> _popupManager{this};
    QString _popupName;
    int _amount = 0;
};

// Switches the frame-rate readout on and off. It stays on through every scene.
class FrameRateLink : public app::TestLink {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* readout MEMBER _readout REQUIRED)

    void Follow() override;

    QQmlComponent* _readout = nullptr;
};

}  // namespace app

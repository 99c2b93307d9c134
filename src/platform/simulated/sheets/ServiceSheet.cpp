/*
 * Loads a sheet into the overlay layer, writes the question on it and turns the player's tap or
 * back key into the result of a task. Ask joins these steps for callers that need only a yes or
 * no.
 */
#include "platform/simulated/sheets/ServiceSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

namespace platform {

void ServiceSheet::Describe(const std::string& subject, const std::string& detail) {
    // QML need not set these two labels, but Describe uses both without a check.
    _subject->SetText(subject);
    _detail->SetText(detail);
}

engine::Task<bool> ServiceSheet::WaitForAnswer() {
    const engine::TaskSource<bool> answer;
    const auto answerWith = [this, answer](bool accepted) {
        return [this, answer, accepted] {
            // The sheet goes first, so whoever awaits the answer never resumes with it still open.
            Destroy();
            answer.Resolve(accepted);
        };
    };
    // A sheet without this button can only end with false.
    if (_acceptButton) {
        _acceptButton->OnClick(Life(), answerWith(true));
    }
    _closeButton->OnClick(Life(), answerWith(false));
    engine::Input::Current().OnBack(Life(), *this, answerWith(false));
    return answer.GetTask();
}

engine::Task<engine::Node*> ShowOverlay(engine::LifetimeRef /*life*/, std::string file) {
    QQmlComponent* blueprint = co_await engine::Templates::Current().Load("Platform/" + file);
    co_return &engine::Templates::Create(*blueprint, engine::Stage::Current().OverlayLayer());
}

engine::Task<bool> Ask(engine::LifetimeRef life, std::string file, std::string subject, std::string detail) {
    auto& sheet = dynamic_cast<ServiceSheet&>(*co_await ShowOverlay(life, file));
    sheet.Describe(subject, detail);
    co_return co_await sheet.WaitForAnswer();
}

}  // namespace platform

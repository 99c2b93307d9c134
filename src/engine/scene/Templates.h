#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <map>
#include <string>

#include "engine/base/Ambient.h"
#include "engine/base/Container.h"
#include "engine/base/Task.h"
#include "engine/scene/Node.h"

namespace engine {

// Loads scenes and templates by reference: a floor and the name of one of its QML files, as in "Meta/WinPopup".
class Templates : public Ambient<Templates> {
public:
    Templates();

    QQmlEngine& Qml() { return _qml; }

    // Each is loaded once, off the main thread. The task fails if the file is missing or wrong.
    Task<QQmlComponent*> Load(const std::string& reference);

    // The object, owned and shown by the parent, with its components not yet awake.
    static Node& Create(QQmlComponent& blueprint, QQuickItem& parent);

    // The object, with its components running.
    static Node& Instantiate(QQmlComponent& blueprint, QQuickItem& parent, const Container& services);

private:
    QQmlEngine _qml;
    std::map<std::string, Task<QQmlComponent*>> _loads;
};

}  // namespace engine

/*
 * Starts an engine runtime in the test's window and turns snippets of QML into nodes on its stage.
 */
#include "support/engine/EngineDriver.h"

namespace test {

EngineDriver::EngineDriver(std::vector<std::string> scenes)
    : ScreenDriver(kPhone),
      _runtime(Window(), {.dataDir = _folder.Path(), .seed = 1, .date = kTestDate, .scenes = std::move(scenes)}) {}

engine::Node& EngineDriver::Show(const std::string& qml) {
    QQmlComponent blueprint(&engine::Templates::Current().Qml());
    // The wrapper supplies the imports and a root that fills its parent, so qml is just a node's
    // body.
    const std::string file =
        fmt::format("import QtQuick; import Quillory.Engine; Node {{ anchors.fill: parent\n{}}}", qml);
    blueprint.setData(QByteArray::fromStdString(file), {});
    engine::Node& root = engine::Templates::Instantiate(blueprint, engine::Stage::Current().SceneLayer(), Services());
    Settle();
    return root;
}

}  // namespace test

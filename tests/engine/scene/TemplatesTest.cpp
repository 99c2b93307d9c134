/*
 * Builds nodes from small QML texts to check how templates are created under a parent and how they
 * fail. Blueprint compiles the text given by a test, and Templates::Create turns it into a node or
 * throws.
 */
#include <QQmlComponent>

#include <gmock/gmock.h>

#include "support/engine/EngineDriver.h"

namespace engine {
namespace {

struct TemplatesTest : testing::Test, test::EngineDriver {
    QQmlComponent& Blueprint(const std::string& qml) {
        // The scene layer is the component's QObject parent and deletes it, so the returned
        // reference stays good while that layer exists.
        auto* blueprint = new QQmlComponent(&Templates::Current().Qml(), &Stage::Current().SceneLayer());
        blueprint->setData(QByteArray::fromStdString("import QtQuick; import Quillory.Engine\n" + qml),
                           QUrl::fromLocalFile("/Sample.qml"));
        return *blueprint;
    }
};

TEST_F(TemplatesTest, AnObjectKnowsItsParentWhenItIsCompleted) {
    Node& parent = Show("");
    // The -1 shows whether the completion handler ran at all. It reads the parent's width, so the
    // parent has to be set before completion.
    Node& node = Templates::Create(
        Blueprint("Node { property real parentWidth: -1; Component.onCompleted: parentWidth = parent.width }"), parent);

    EXPECT_EQ(node.parentItem(), &parent);
    EXPECT_EQ(node.parent(), &parent);
    EXPECT_GT(parent.width(), 0);
    EXPECT_EQ(node.property("parentWidth").toDouble(), parent.width());
}

TEST_F(TemplatesTest, ATemplateThatCannotBeBuiltSaysWhyAndLeavesNothingBehind) {
    // The three fail at different points: the text does not parse, a required property is left
    // unset, and the finished root has the wrong type.
    const std::pair<std::string, std::string> cases[] = {
        {"Node { width: }", "Sample.qml"},
        {"Node { required property int count }", "count"},
        {"Item {}", "its root is not a Node"},
    };
    Node& parent = Show("");
    for (const auto& [qml, reason] : cases) {
        SCOPED_TRACE(qml);
        QQmlComponent& blueprint = Blueprint(qml);
        EXPECT_THAT([&] { Templates::Create(blueprint, parent); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("Cannot use Sample.qml"), testing::HasSubstr(reason))));
        // Even an object that was built before being refused must not stay under the parent.
        EXPECT_TRUE(parent.childItems().isEmpty());
    }
}

}  // namespace
}  // namespace engine

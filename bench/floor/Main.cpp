// The floor under the launch and memory figures: a Qt Quick window of the game's size with one rectangle in it.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "app/WindowSize.h"

int main(int argc, char** argv) {
    const QGuiApplication display(argc, argv);
    QQuickWindow window;
    window.resize(app::FirstWindowSize(*window.screen()));

    QQmlEngine qml;
    QQmlComponent blueprint(&qml);
    blueprint.setData("import QtQuick\nRectangle { anchors.fill: parent; color: 'teal' }", {});
    const std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(blueprint.create()));
    if (!content) {
        qFatal("%s", qPrintable(blueprint.errorString()));
    }
    content->setParentItem(window.contentItem());

    window.show();
    return QGuiApplication::exec();
}

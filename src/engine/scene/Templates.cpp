#include "engine/scene/Templates.h"

#include <QQmlContext>

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/time/Dispatcher.h"

namespace engine {
namespace {

std::runtime_error ErrorOf(const QQmlComponent& blueprint) {
    const QString reason = blueprint.isError() ? blueprint.errorString().trimmed() : "its root is not a Node";
    return std::runtime_error(
        fmt::format("[Templates] Cannot use {}: {}", blueprint.url().fileName().toStdString(), reason.toStdString()));
}

}  // namespace

Templates::Templates() {
    _qml.addImportPath("qrc:/qml");
}

Task<QQmlComponent*> Templates::Load(const std::string& reference) {
    if (const auto found = _loads.find(reference); found != _loads.end()) {
        return found->second;
    }
    const QUrl url(QString::fromStdString(fmt::format("qrc:/qml/Quillory/{}.qml", reference)));
    auto* blueprint = new QQmlComponent(&_qml, url, QQmlComponent::Asynchronous, &_qml);

    const TaskSource<QQmlComponent*> source;
    const Dispatcher::Ticket loaded = Dispatcher::Current().Expect([source, blueprint] {
        blueprint->isReady() ? source.Resolve(blueprint) : source.Fail(std::make_exception_ptr(ErrorOf(*blueprint)));
    });
    if (blueprint->isLoading()) {
        QObject::connect(blueprint, &QQmlComponent::statusChanged, blueprint, loaded);
    } else {
        loaded();
    }
    return _loads.emplace(reference, source.GetTask()).first->second;
}

Node& Templates::Create(QQmlComponent& blueprint, QQuickItem& parent) {
    QQmlContext* context = blueprint.creationContext();
    std::unique_ptr<QObject> object(blueprint.beginCreate(context ? context : Current()._qml.rootContext()));
    auto* node = qobject_cast<Node*>(object.get());
    if (node) {
        node->setParentItem(&parent);
    }
    blueprint.completeCreate();
    if (!node || blueprint.isError()) {
        throw ErrorOf(blueprint);
    }
    object.release()->setParent(&parent);
    return *node;
}

Node& Templates::Instantiate(QQmlComponent& blueprint, QQuickItem& parent, const Container& services) {
    Node& node = Create(blueprint, parent);
    Component::Activate(node, services);
    return node;
}

}  // namespace engine

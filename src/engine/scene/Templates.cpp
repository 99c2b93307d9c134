#include "engine/scene/Templates.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlIncubator>

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/time/Dispatcher.h"

namespace engine {
namespace {

std::runtime_error ErrorOf(const QQmlComponent& blueprint, const QString& reason) {
    return std::runtime_error(fmt::format("[Templates] Cannot use {}: {}", blueprint.url().fileName().toStdString(),
                                          reason.trimmed().toStdString()));
}

std::runtime_error ErrorOf(const QQmlComponent& blueprint) {
    return ErrorOf(blueprint, blueprint.errorString());
}

// Builds an object at once and hangs it under its parent before its bindings are first worked out. A component keeps
// all it needed to build an object until it builds the next, which for the many that each build one, such as a cell's
// tile, is memory kept for nothing; what a builder needed goes with it.
class Builder : public QQmlIncubator {
public:
    explicit Builder(QQuickItem& parent) : QQmlIncubator(Synchronous), _parent(parent) {}

    QString Errors() const {
        QString all;
        for (const QQmlError& error : errors()) {
            all += error.toString() + '\n';
        }
        return all;
    }

    // What was built of an object that could not be finished, which the builder leaves behind.
    void TakeDownUnfinished() { delete _built.data(); }

protected:
    void setInitialState(QObject* object) override {
        _built = object;
        if (auto* node = qobject_cast<Node*>(object)) {
            node->setParentItem(&_parent);
        }
    }

private:
    QQuickItem& _parent;
    QPointer<QObject> _built;
};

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
    if (!blueprint.isReady()) {
        throw blueprint.isError() ? ErrorOf(blueprint) : ErrorOf(blueprint, "it is not loaded yet");
    }
    QQmlContext* context = blueprint.creationContext();
    Builder builder(parent);
    blueprint.create(builder, context ? context : Current()._qml.rootContext());
    if (!builder.isReady()) {
        builder.TakeDownUnfinished();
        throw ErrorOf(blueprint, builder.Errors());
    }
    std::unique_ptr<QObject> object(builder.object());
    auto* node = qobject_cast<Node*>(object.get());
    if (!node) {
        throw ErrorOf(blueprint, "its root is not a Node");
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

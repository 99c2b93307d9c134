/*
 * Keeps the state behind the QML controls and emits a change signal only when the stored value
 * differs, so setting the same value twice is silent. The text field, scroll view and animator
 * also link their signals to events in their constructors, raised inside Guarded, and code
 * subscribes to those.
 */
#include "engine/widgets/Controls.h"

#include "engine/base/Log.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

// Returns whether the field has changed.
template <class T>
bool Assign(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

}  // namespace

void Button::SetText(const std::string& text) {
    if (Assign(_text, QString::fromStdString(text))) {
        Q_EMIT textChanged();
    }
}

void Slider::SetValue(double value) {
    // Stored unclamped, since Value() clamps on reading: 5 under a maximum of 1 reads as 1, and as
    // 5 once the maximum is 10.
    if (Assign(_value, value)) {
        Q_EMIT changed();
    }
}

void Slider::SetMaximum(double maximum) {
    // A negative maximum would break the clamp in Value(), whose lower bound is 0.
    if (Assign(_maximum, std::max(maximum, 0.0))) {
        Q_EMIT changed();
    }
}

TextField::TextField(QQuickItem* parent) : Node(parent) {
    // Hung on the signal rather than called in SetText, so that a text written through the QML
    // property raises it too.
    connect(this, &TextField::textChanged, this, [this] { Guarded([this] { _onChanged.Raise(Text()); }); });
    connect(this, &TextField::editingFinished, this, [this] { Guarded([this] { _onEndEdit.Raise(Text()); }); });
}

void TextField::SetText(const std::string& text) {
    if (Assign(_text, QString::fromStdString(text))) {
        Q_EMIT textChanged();
    }
}

void TextField::SetPlaceholder(const std::string& placeholder) {
    if (Assign(_placeholder, QString::fromStdString(placeholder))) {
        Q_EMIT placeholderChanged();
    }
}

void TextField::OnChanged(const LifetimeRef& life, Event<std::string>::Handler handler) const {
    _onChanged.Subscribe(life, std::move(handler));
}

void TextField::OnEndEdit(const LifetimeRef& life, Event<std::string>::Handler handler) const {
    _onEndEdit.Subscribe(life, std::move(handler));
}

QFont TextField::Typeface() {
    return Label::Typeface(TextStyle().size);
}

ScrollView::ScrollView(QQuickItem* parent) : Node(parent) {
    connect(this, &ScrollView::offsetChanged, this, [this] { Guarded([this] { _onScrolled.Raise(); }); });
}

void ScrollView::SetOffset(double offset) {
    if (Assign(_offset, std::clamp(offset, 0.0, Range()))) {
        Q_EMIT offsetChanged();
    }
}

double ScrollView::NormalizedPosition() const {
    // Content of 1000 in a view of 400 has a range of 600, so an offset of 150 gives 0.75. Content
    // that fits counts as at the top.
    return Range() > 0 ? 1 - _offset / Range() : 1;
}

void ScrollView::SetNormalizedPosition(double position) {
    SetOffset((1 - position) * Range());
}

void ScrollView::UpdateLayout() const {
    // Children first: a row's size decides the places of the rows below it.
    const std::vector<QQuickItem*> items = FindAll<QQuickItem>(*_content);
    std::for_each(items.rbegin(), items.rend(), [](QQuickItem* item) {
        if (!dynamic_cast<Graphic*>(item)) {
            item->ensurePolished();
        }
    });
}

Animator::Animator(QQuickItem* parent) : Node(parent) {
    connect(this, &Animator::cue, this, [this] { Guarded([this] { _onCue.Raise(); }); });
}

void Animator::SetFlag(bool flag) {
    if (Assign(_flag, flag)) {
        Q_EMIT flagChanged();
    }
}

void Animator::SetPhase(int phase) {
    if (Assign(_phase, phase)) {
        Q_EMIT phaseChanged();
    }
}

void Animator::SetValue(const QString& name, double value) {
    const QVariant variant(value);
    // An unset name yields an invalid variant, which differs from a number, so even a first 0 is
    // stored and announced.
    if (_values.value(name) != variant) {
        _values.insert(name, variant);
        Q_EMIT valuesChanged();
    }
}

}  // namespace engine

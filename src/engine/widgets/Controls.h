#pragma once

#include <QFont>
#include <string>

#include "engine/input/PointerArea.h"
#include "engine/time/Clock.h"

// The widgets whose state is here and whose look is a QML file that derives from them.
namespace engine {

class Button : public engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)

public:
    using PointerArea::PointerArea;

    std::string Text() const { return _text.toStdString(); }
    void SetText(const std::string& text);

Q_SIGNALS:
    void textChanged();

private:
    QString _text;
};

// A value between zero and a maximum.
class Slider : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(double maximum READ Maximum WRITE SetMaximum NOTIFY changed)
    Q_PROPERTY(double fillAmount READ FillAmount NOTIFY changed)

public:
    using Node::Node;

    double Value() const { return std::clamp(_value, 0.0, _maximum); }
    void SetValue(double value);
    double Maximum() const { return _maximum; }
    void SetMaximum(double maximum);

    // The value as a part of the maximum.
    double FillAmount() const { return _maximum > 0 ? Value() / _maximum : 0; }
    void SetFillAmount(double amount) { SetValue(amount * _maximum); }

Q_SIGNALS:
    void changed();

private:
    double _value = 0;
    double _maximum = 1;
};

// One line that the player types.
class TextField : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
    Q_PROPERTY(QString placeholder MEMBER _placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(QFont typeface READ Typeface CONSTANT)

public:
    explicit TextField(QQuickItem* parent = nullptr);

    std::string Text() const { return _text.toStdString(); }
    void SetText(const std::string& text);
    void SetPlaceholder(const std::string& placeholder);

    // After every change, by the player or by SetText.
    void OnChanged(const LifetimeRef& life, Event<std::string>::Handler handler) const;
    // When the player presses Enter or leaves the field.
    void OnEndEdit(const LifetimeRef& life, Event<std::string>::Handler handler) const;

Q_SIGNALS:
    void textChanged();
    void placeholderChanged();
    void editingFinished();

private:
    static QFont Typeface();

    QString _text;
    QString _placeholder;
    Event<std::string> _onChanged;
    Event<std::string> _onEndEdit;
};

// A window onto taller content, which it scrolls up and down.
class ScrollView : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* content MEMBER _content REQUIRED)
    // How far the top of the content lies above the top of the view.
    Q_PROPERTY(double offset MEMBER _offset NOTIFY offsetChanged)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    Node& Content() const { return *_content; }

    double Offset() const { return _offset; }
    void SetOffset(double offset);
    Q_INVOKABLE void scrollBy(double distance) { SetOffset(_offset + distance); }

    // From 0, which shows the bottom of the content, to 1, which shows its top.
    double NormalizedPosition() const;
    void SetNormalizedPosition(double position);

    // Brings the places of the content's rows up to date now, instead of before the next frame.
    void UpdateLayout() const;

    void OnScrolled(const LifetimeRef& life, Action action) const { _onScrolled.Subscribe(life, std::move(action)); }

Q_SIGNALS:
    void offsetChanged();

private:
    double Range() const { return std::max(0.0, _content->height() - height()); }

    Node* _content = nullptr;
    double _offset = 0;
    Event<> _onScrolled;
};

// A look that animates by itself in QML. Game code raises its flag or sets its phase, and knows how long it takes. Its
// objectName is the name of its flag.
class Animator : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool flag READ Flag NOTIFY flagChanged)
    Q_PROPERTY(int phase READ Phase NOTIFY phaseChanged)
    // Numbers that game code hands the clip by name, such as how fast to play it; QML reads them as a plain object.
    Q_PROPERTY(QVariant values READ Values NOTIFY valuesChanged)
    // In milliseconds, as QML's animations count.
    Q_PROPERTY(int clipLength MEMBER _clipLength NOTIFY clipLengthChanged)

public:
    explicit Animator(QQuickItem* parent = nullptr);

    bool Flag() const { return _flag; }
    void SetFlag(bool flag);
    // Lowers and raises the flag, so that a clip that runs on it starts again.
    void Trigger() {
        SetFlag(false);
        SetFlag(true);
    }
    int Phase() const { return _phase; }
    void SetPhase(int phase);
    QVariant Values() const { return _values; }
    void SetValue(const QString& name, double value);
    Seconds ClipLength() const { return std::chrono::milliseconds(_clipLength); }

    // The clip has reached the moment at which its QML emits cue().
    void OnCue(const LifetimeRef& life, Action action) const { _onCue.Subscribe(life, std::move(action)); }

Q_SIGNALS:
    void flagChanged();
    void phaseChanged();
    void valuesChanged();
    void clipLengthChanged();
    void cue();

private:
    bool _flag = false;
    int _phase = 0;
    QVariantMap _values;
    int _clipLength = 0;
    Event<> _onCue;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

// A kind of text, as the theme defines it. Outline, drop and weight are fractions of the size.
class TextStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size MEMBER size NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(double outline MEMBER outline)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor)
    // How far the outline is repeated below the text.
    Q_PROPERTY(double drop MEMBER drop)
    // How much the letters are thickened.
    Q_PROPERTY(double weight MEMBER weight)

public:
    double size = 48;
    QColor color = Qt::white;
    double outline = 0;
    QColor outlineColor = Qt::black;
    double drop = 0;
    double weight = 0;

Q_SIGNALS:
    void changed();
};

// Text that is never clipped: it is as large as its text, or shrinks the text to the width and height it is given.
class Label : public engine::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
    Q_PROPERTY(bool markup MEMBER _markup NOTIFY textChanged)
    Q_PROPERTY(engine::TextStyle* style MEMBER _style NOTIFY layoutChanged)
    // In place of the style's size and outline colour.
    Q_PROPERTY(double size MEMBER _size NOTIFY layoutChanged)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY lookChanged)
    Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY layoutChanged)
    // Centred both ways unless it names another edge.
    Q_PROPERTY(int align MEMBER _align NOTIFY layoutChanged)
    // The pictures that <sprite=n> stands for.
    Q_PROPERTY(QStringList sprites MEMBER _sprites NOTIFY lookChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    // The game's typeface, for the one widget that is not drawn by a label.
    static QFont Typeface(double size);

    // Shown as it stands. This is the way for any text that comes from the backend or the player.
    void SetText(const std::string& text) { Set(text, false); }
    void SetMarkup(const std::string& markup) { Set(markup, true); }
    std::string Text() const { return _text.toStdString(); }

    const std::vector<TextLink>& Links() const { return _parsed.links; }
    std::optional<int> LinkAt(Vec2 world) const;
    // Draws one link in another colour, or none.
    void HighlightLink(std::optional<int> link, Color color = {});

Q_SIGNALS:
    void textChanged();
    void layoutChanged();

protected:
    Color DefaultColor() const override { return Style().color; }
    QRectF PaintedRect() const override;
    void Paint(QPainter& painter) const override;
    QImage Render() const override;
    void OnTextureMade() override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct Ink;

    const TextStyle& Style() const;
    void Set(const std::string& text, bool markup);
    void Parse();
    void LayOut();
    QRectF TextRect() const;
    Ink CurrentInk() const;
    QByteArray Look() const;
    void PaintSoon();

    QString _text;
    bool _markup = false;
    TextStyle* _style = nullptr;
    double _size = 0;
    QColor _outlineColor;
    bool _wrap = false;
    int _align = 0;
    QStringList _sprites;

    ParsedText _parsed;
    QSizeF _laidOutSize;
    // From the size at which the text is laid out to the size at which it is shown.
    double _textScale = 1;
    bool _layingOut = false;
    std::optional<int> _highlightedLink;
    Color _highlightColor;
    // Set in the synchronisation once the label has been drawn.
    bool _shown = false;
};

}  // namespace engine

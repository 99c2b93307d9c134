#include "engine/widgets/Label.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/widgets/PictureCache.h"

namespace engine {
namespace {

// All text is laid out at this one size and then scaled, so that it keeps its proportions in any window.
constexpr double kLayoutSize = 100;
constexpr double kShrinkStep = 0.94;
constexpr double kSmallestShrink = 0.2;
// Room around the line boxes for outlines and overhanging letters, as a fraction of the size.
constexpr double kBleed = 0.2;
constexpr double kUnlimited = std::numeric_limits<double>::infinity();
// How far a flattened curve may stray, in pixels.
constexpr double kCurveThreshold = 0.25;

// For each thread, since widgets are rasterised on several at once.
const QFont& LayoutFont() {
    thread_local const QFont font = Label::Typeface(kLayoutSize);
    return font;
}

QPen RoundPen(const Color& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// The outline and its drop, which replace what lies under them, so that a translucent outline stays even where the two
// overlap. Its shape is filled once, which is most of a label's painting, and laid down at both places; the drop moves
// by whole pixels.
void PaintOutline(QPainter& painter, const QPainterPath& text, const QPainterPath& stroke, const Color& color,
                  double drop) {
    const QTransform toDevice = painter.transform();
    const QSize device(painter.device()->width(), painter.device()->height());
    const QImage coverage = PaintImage(device, [&](QPainter& mask) {
        mask.setRenderHints(painter.renderHints());
        mask.setTransform(toDevice);
        mask.setCompositionMode(QPainter::CompositionMode_Source);
        mask.fillPath(text, Qt::black);
        mask.fillPath(stroke, Qt::black);
    });
    QImage tinted = coverage;
    {
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), color);
    }

    const QPointF dropped = toDevice.map(QPointF(0, drop)) - toDevice.map(QPointF());
    painter.save();
    painter.resetTransform();
    for (const QPoint at : {dropped.toPoint(), QPoint()}) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.drawImage(at, coverage);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.drawImage(at, tinted);
    }
    painter.restore();
}

}  // namespace

Label::Label(QQuickItem* parent) : Graphic(parent) {
    connect(this, &Label::textChanged, this, &Label::Parse);
    connect(this, &Label::layoutChanged, this, &Label::LayOut);
}

QFont Label::Typeface(double size) {
    static const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(":/fonts/Quicksand-Bold.ttf"));
    QFont font(families);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(qRound(size));
    return font;
}

std::optional<int> Label::LinkAt(Vec2 world) const {
    const Vec2 local = ToLocal(world);
    const QPointF point = (boundingRect().center() + QPointF(local.x, -local.y) - TextRect().topLeft()) / _textScale;
    const auto piece = std::ranges::find_if(_parsed.pieces, [&](const TextPiece& p) { return p.box.contains(point); });
    return piece == _parsed.pieces.end() ? std::nullopt : piece->link;
}

void Label::HighlightLink(std::optional<int> link, Color color) {
    _highlightedLink = link;
    _highlightColor = color;
    Repaint();
}

QRectF Label::PaintedRect() const {
    const double bleed = (kBleed + Style().outline + Style().drop) * kLayoutSize * _textScale;
    return _text.isEmpty() ? QRectF() : TextRect().adjusted(-bleed, -bleed / 2, bleed, bleed / 2);
}

// All that painting a label reads, copied, so that a helper may paint it while the label changes.
struct Label::Ink {
    std::vector<TextPiece> pieces;
    QRectF textRect;
    double textScale = 1;
    double outline = 0;
    double drop = 0;
    double weight = 0;
    Color outlineColor;
    Color color;
    std::optional<int> highlightedLink;
    Color highlightColor;
    QStringList sprites;

    void Paint(QPainter& painter) const;
    void PaintSprite(QPainter& painter, const TextPiece& piece) const;
};

void Label::Ink::Paint(QPainter& painter) const {
    painter.translate(textRect.topLeft());
    painter.scale(textScale, textScale);

    const double ascent = QFontMetricsF(LayoutFont()).ascent();
    std::vector<QPainterPath> shapes;
    QPainterPath whole;
    for (const TextPiece& piece : pieces) {
        shapes.emplace_back().setFillRule(Qt::WindingFill);
        shapes.back().addText(piece.box.left(), piece.box.top() + ascent, LayoutFont(), piece.text.trimmed());
        whole.addPath(shapes.back());
    }

    if (outline > 0 || drop > 0) {
        whole.setFillRule(Qt::WindingFill);
        // Worked out once for the drop and the outline, and as finely as the painter would for this scale.
        QPainterPathStroker stroker(RoundPen(outlineColor, (2 * outline + weight) * kLayoutSize));
        const double scale = std::sqrt(std::abs(painter.transform().determinant()));
        stroker.setCurveThreshold(scale > 0 ? kCurveThreshold / scale : kCurveThreshold);
        PaintOutline(painter, whole, stroker.createStroke(whole), outlineColor, drop * kLayoutSize);
    }

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const TextPiece& piece = pieces[i];
        const bool highlighted = piece.link && piece.link == highlightedLink;
        const Color shade = highlighted ? highlightColor : piece.color.value_or(color);
        painter.setPen(weight > 0 ? RoundPen(shade, weight * kLayoutSize) : QPen(Qt::NoPen));
        painter.setBrush(shade);
        painter.drawPath(shapes[i]);
        PaintSprite(painter, piece);
    }
}

void Label::Ink::PaintSprite(QPainter& painter, const TextPiece& piece) const {
    if (piece.sprite && *piece.sprite >= 0 && *piece.sprite < sprites.size()) {
        const QSize pixels = painter.transform().mapRect(piece.box).size().toSize().expandedTo({1, 1});
        Guarded([&] { painter.drawImage(piece.box, PictureCache::Rasterise({sprites[*piece.sprite], pixels})); });
    }
}

Label::Ink Label::CurrentInk() const {
    const TextStyle& style = Style();
    return {.pieces = _parsed.pieces,
            .textRect = TextRect(),
            .textScale = _textScale,
            .outline = style.outline,
            .drop = style.drop,
            .weight = style.weight,
            .outlineColor = _outlineColor.isValid() ? _outlineColor : style.outlineColor,
            .color = GetColor(),
            .highlightedLink = _highlightedLink,
            .highlightColor = _highlightColor,
            .sprites = _sprites};
}

void Label::Paint(QPainter& painter) const {
    CurrentInk().Paint(painter);
}

QByteArray Label::Look() const {
    const TextStyle& style = Style();
    return LookOf(_text, _markup, _sprites, _align, _textScale, _laidOutSize, style.outline, style.drop, style.weight,
                  style.outlineColor, _outlineColor, _highlightedLink.value_or(-1), _highlightColor);
}

QImage Label::Render() const {
    return RenderShared(Look());
}

// A label on the screen whose text changes starts painting the new text at once, while the main thread goes on with
// the frame that will show it.
void Label::PaintSoon() {
    if (_shown && isVisible() && window() && !_text.isEmpty()) {
        PaintAhead(Look(), [ink = CurrentInk()](QPainter& painter) { ink.Paint(painter); });
    }
}

void Label::OnTextureMade() {
    _shown = true;
}

void Label::componentComplete() {
    Graphic::componentComplete();
    Parse();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) {
        LayOut();
    }
}

const TextStyle& Label::Style() const {
    static const TextStyle plain;
    return _style ? *_style : plain;
}

void Label::Set(const std::string& text, bool markup) {
    const QString wanted = QString::fromStdString(text);
    if (wanted != _text || markup != _markup) {
        _text = wanted;
        _markup = markup;
        Q_EMIT textChanged();
    }
}

void Label::Parse() {
    if (isComponentComplete()) {
        _parsed = ParseText(_text, _markup);
        LayOut();
    }
}

void Label::LayOut() {
    if (_layingOut || !isComponentComplete()) {
        return;
    }
    const QScopedValueRollback layingOut(_layingOut, true);
    const auto alignment = Qt::Alignment::fromInt(_align);
    const auto layOutAt = [&](double scale) {
        const double limit = _wrap && widthValid() ? width() / scale : kUnlimited;
        return LayOutText(_parsed.pieces, LayoutFont(), limit, alignment);
    };

    const double wanted = (_size > 0 ? _size : Style().size) / kLayoutSize;
    _laidOutSize = layOutAt(wanted);
    // A wrapped text does not claim the width of its lines, which depends on the width it was given.
    setImplicitSize(_wrap && widthValid() ? implicitWidth() : _laidOutSize.width() * wanted,
                    _laidOutSize.height() * wanted);

    _textScale = wanted;
    while (_wrap && heightValid() && _laidOutSize.height() * _textScale > height() &&
           _textScale > wanted * kSmallestShrink) {
        _textScale *= kShrinkStep;
        _laidOutSize = layOutAt(_textScale);
    }
    if (widthValid() && _laidOutSize.width() * _textScale > width()) {
        _textScale = std::max(width(), 1.0) / _laidOutSize.width();
    }
    Repaint();
    PaintSoon();
}

QRectF Label::TextRect() const {
    const QSizeF text = _laidOutSize * _textScale;
    const double x = _align & Qt::AlignLeft ? 0 : _align & Qt::AlignRight ? 1 : 0.5;
    const double y = _align & Qt::AlignTop ? 0 : _align & Qt::AlignBottom ? 1 : 0.5;
    return {QPointF((width() - text.width()) * x, (height() - text.height()) * y), text};
}

}  // namespace engine

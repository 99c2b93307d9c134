#include "engine/widgets/Picture.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <span>

#include "engine/base/Log.h"

namespace engine {

void Picture::SetSource(const std::string& reference) {
    if (const QString source = QString::fromStdString(reference); std::exchange(_source, source) != source) {
        Q_EMIT lookChanged();
    }
}

Task<> Picture::WhenDrawn() {
    Fetch();
    while (_fetching) {
        co_await NextRaise(Life(), _onFetched);
    }
}

// A picture whose image lives on only in its texture fetches the image again before it paints anything new, and shows
// its texture, stretched to its size, until then.
void Picture::Repaint() {
    if (!isVisible()) {
        return;
    }
    polish();
    if (_inTextureOnly) {
        _shown = {};
        update();
    } else {
        Graphic::Repaint();
    }
}

// A shown picture that paints nothing again keeps its image only in its texture; the cache holds a copy for a while.
void Picture::OnTextureMade() {
    if (!KeepsImage() && !_image.isNull()) {
        _image = {};
        _inTextureOnly = true;
    }
}

// A hidden picture lets go of its image, which the cache keeps for a while: a card far down a list holds none, and is
// drawn again from the cache, or else anew, when it is shown.
void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !isVisible() && !_fetching) {
        _image = {};
        _shown = {};
        _inTextureOnly = false;
    }
}

PictureRequest Picture::RequestFor(QSize size) const {
    const int radius = width() > 0 ? qRound(_radius * size.width() / width()) : 0;
    return {_source, size, static_cast<Qt::AspectRatioMode>(_mode), _cropFocus, radius};
}

void Picture::Paint(QPainter& painter) const {
    painter.drawImage(boundingRect(), Picture::Render());
}

QImage Picture::Render() const {
    const Color tint = GetColor();
    if (tint == Color(Qt::white) || _image.isNull()) {
        return _image;
    }
    // A table for each channel, since a turning or fading tinted picture is tinted anew in many frames.
    const int alpha = tint.alpha();
    const auto scaled = [](int channel, int by) { return channel * by / 255; };
    const auto tableFor = [&](int by) {
        std::array<std::uint8_t, 256> table{};
        for (int channel = 0; channel < 256; ++channel) {
            table[channel] = static_cast<std::uint8_t>(scaled(channel, by));
        }
        return table;
    };
    const auto red = tableFor(scaled(tint.red(), alpha));
    const auto green = tableFor(scaled(tint.green(), alpha));
    const auto blue = tableFor(scaled(tint.blue(), alpha));
    const auto opacity = tableFor(alpha);
    QImage tinted = _image;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(tinted.bits()), tinted.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(red[qRed(pixel)], green[qGreen(pixel)], blue[qBlue(pixel)], opacity[qAlpha(pixel)]);
    }
    return tinted;
}

// One request at a time: while the size or the source keeps changing, the steps between are skipped.
void Picture::Fetch() {
    const PictureRequest request = RequestFor(PixelSize());
    if (_fetching || request == _shown) {
        return;
    }
    if (request.source.isEmpty() || request.size.isEmpty()) {
        Show(request, {});
        return;
    }
    _fetching = true;
    PictureCache::Current().Get(request).Then(
        Life(), [this, request](const QImage& image) { Show(request, image); },
        [this, request] {
            Log::Error("[Picture] Cannot load {}", request.source.toStdString());
            Show(request, {});
        });
}

void Picture::Show(const PictureRequest& request, const QImage& image) {
    _fetching = false;
    _shown = request;
    _image = image;
    _inTextureOnly = false;
    Graphic::Repaint();
    Fetch();
    _onFetched.Raise();
}

void FillPicture::SetFillAmount(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (std::exchange(_fillAmount, amount) != amount) {
        Q_EMIT lookChanged();
    }
}

void FillPicture::Paint(QPainter& painter) const {
    QPainterPath filled(boundingRect().center());
    if (_radial) {
        filled.arcTo(boundingRect().adjusted(-width(), -height(), width(), height()), 90, -360 * _fillAmount);
    } else {
        filled.addRect(0, 0, width() * _fillAmount, height());
    }
    painter.setClipPath(filled);
    Picture::Paint(painter);
}

Task<Pixels> PixelPicture::ReadPixels() const {
    const QImage source = co_await PictureCache::Current().Get(RequestFor(_textureSize.toSize()));
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888).mirrored();
    co_return Pixels{image.width(), image.height(), {image.constBits(), image.constBits() + image.sizeInBytes()}};
}

void PixelPicture::Apply(const Pixels& pixels) {
    const QImage view(pixels.bytes.data(), pixels.width, pixels.height, QImage::Format_RGBA8888);
    _applied = view.convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored();
    Repaint();
}

void PixelPicture::Revert() {
    _applied = {};
    Repaint();
}

}  // namespace engine

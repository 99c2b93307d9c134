#pragma once

#include "engine/storage/Assets.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PictureCache.h"

namespace engine {

// Shows a drawing from assets/. Its colour multiplies the drawing's own, so white leaves it as it is.
class Picture : public engine::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER _source NOTIFY lookChanged)
    Q_PROPERTY(Mode mode MEMBER _mode NOTIFY lookChanged)
    // Which part Crop keeps: 0 the top, 1 the bottom.
    Q_PROPERTY(double cropFocus MEMBER _cropFocus NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY lookChanged)

public:
    enum Mode { Stretched = Qt::IgnoreAspectRatio, Fit = Qt::KeepAspectRatio, Crop = Qt::KeepAspectRatioByExpanding };
    Q_ENUM(Mode)

    using Graphic::Graphic;

    std::string Source() const { return _source.toStdString(); }
    // The previous picture stays until the new one is drawn; an empty reference shows nothing.
    void SetSource(const std::string& reference);
    void SetSprite(const Sprite& sprite) { SetSource(sprite.reference); }

    // Ends when the present source is on screen, or has failed to load.
    Task<> WhenDrawn();

    void Repaint() override;

protected:
    PictureRequest RequestFor(QSize size) const;
    void Paint(QPainter& painter) const override;
    QImage Render() const override;
    // Whether it paints its image again while it is shown, so that the image is worth keeping beside its texture.
    virtual bool KeepsImage() const { return GetColor() != Color(Qt::white); }

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updatePolish() override { Fetch(); }
    void Fetch();
    void Show(const PictureRequest& request, const QImage& image);
    void OnTextureMade() override;
    bool KeepsTexture() const override { return _inTextureOnly; }

    QString _source;
    Mode _mode = Fit;
    double _cropFocus = 0.5;
    double _radius = 0;
    QImage _image;
    PictureRequest _shown;
    // The image has been let go, and lives on in the texture alone.
    bool _inTextureOnly = false;
    bool _fetching = false;
    Event<> _onFetched;
};

// A picture of which only a part is drawn, from the left or clockwise from the top.
class FillPicture : public engine::Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY lookChanged)
    Q_PROPERTY(bool radial MEMBER _radial NOTIFY lookChanged)

public:
    using Picture::Picture;

    double FillAmount() const { return _fillAmount; }
    void SetFillAmount(double amount);

protected:
    void Paint(QPainter& painter) const override;
    QImage Render() const override { return _fillAmount < 1 ? Graphic::Render() : Picture::Render(); }
    bool KeepsImage() const override { return true; }

private:
    double _fillAmount = 1;
    bool _radial = false;
};

// RGBA, four bytes to a pixel, rows from the bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// A picture whose pixels game code can change. It shows its source until pixels are applied.
class PixelPicture : public engine::Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF textureSize MEMBER _textureSize REQUIRED)

public:
    using Picture::Picture;

    // A fresh copy of the source's pixels.
    Task<Pixels> ReadPixels() const;
    void Apply(const Pixels& pixels);
    void Revert();

protected:
    QImage Render() const override { return _applied.isNull() ? Picture::Render() : _applied; }
    bool KeepsImage() const override { return true; }

private:
    QSizeF _textureSize;
    QImage _applied;
};

}  // namespace engine

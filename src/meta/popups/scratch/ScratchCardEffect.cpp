/*
 * Erases foil along the path of a finger in a copy of the picture's pixels, and sends that copy
 * back at a limited rate. Each enabling restores the picture and reads the pixels anew; strokes
 * begin only once they have arrived. A stroke becomes a row of dabs, each converted from world to
 * pixel coordinates, and schedules an upload only if it removed something.
 */
#include "meta/popups/scratch/ScratchCardEffect.h"

namespace meta {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
// So close together, the dabs of a stroke leave a straight edge.
constexpr double kDabsPerRadius = 4;

}  // namespace

bool EraseDisc(engine::Pixels& pixels, int centreX, int centreY, int radius) {
    bool erased = false;
    // Clipped to the picture: centre 10, radius 24 and size 100 give 0 to 33.
    for (int y = std::max(0, centreY - radius); y < std::min(pixels.height, centreY + radius); ++y) {
        for (int x = std::max(0, centreX - radius); x < std::min(pixels.width, centreX + radius); ++x) {
            if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius) {
                // Rows lie end to end: at width 100, pixel (3, 2) starts at byte 812. The wide
                // type keeps the product from overflowing an int.
                const auto pixel = pixels.bytes.begin() + (x + std::ptrdiff_t{y} * pixels.width) * kBytesPerPixel;
                // Must read the alpha before the next line clears it.
                erased = erased || pixel[kAlphaByte] != 0;
                std::fill_n(pixel, kBytesPerPixel, 0);
            }
        }
    }
    return erased;
}

void ScratchCardEffect::OnEnable() {
    _scratch->Revert();
    // An upload left waiting at the last disabling would otherwise keep this set and block all
    // later ones.
    _textureNeedsUpdate = false;
    _scratch->ReadPixels().Then(WhileEnabled(), [this](const engine::Pixels& pixels) {
        _pixels = pixels;
        _area->OnDown(WhileEnabled(), [this](const auto& event) { Stroke(event.position, event.position); });
        _area->OnDrag(WhileEnabled(), [this](const auto& event) { Stroke(_finger, event.position); });
    });
    // A finger may come down before the pixels are there.
    _area->OnDown(WhileEnabled(), [this](const auto& event) { _finger = event.position; });
}

void ScratchCardEffect::Stroke(engine::Vec2 from, engine::Vec2 to) {
    // The next drag starts here. The parameter from is a copy, so it keeps the old position.
    _finger = to;
    const double radii = engine::Distance(ToPixel(from), ToPixel(to)) / _brushSize;
    // A move of 60 pixels with a brush of 24 is 2.5 radii, so 10 dabs, 6 pixels apart. A tap has
    // no length and still gets one.
    const int dabs = std::max(1, static_cast<int>(std::ceil(radii * kDabsPerRadius)));
    bool erased = false;
    // Whoever hears of a dab may take the foil away.
    for (int dab = 1; dab <= dabs && IsActive(); ++dab) {
        // Paint must stand on the left: after the first hit, || would skip it on the right. The
        // last dab falls exactly on to.
        erased = Paint(engine::Lerp(from, to, static_cast<double>(dab) / dabs)) || erased;
    }
    if (erased) {
        ScheduleUpload();
        _flaked.Raise({to});
    }
}

bool ScratchCardEffect::Paint(engine::Vec2 position) {
    _painting.Raise({position});
    const engine::Vec2 centre = ToPixel(position);
    return EraseDisc(_pixels, static_cast<int>(centre.x), static_cast<int>(centre.y), _brushSize);
}

engine::Vec2 ScratchCardEffect::ToPixel(engine::Vec2 world) const {
    const engine::Vec2 size = _scratch->Size();
    // Moves the origin from the centre to the corner: local x -50 in a width of 200 becomes 50, or
    // pixel 100 of 400.
    const engine::Vec2 fromCorner = _scratch->ToLocal(world) + size / 2;
    return {fromCorner.x / size.x * _pixels.width, fromCorner.y / size.y * _pixels.height};
}

void ScratchCardEffect::ScheduleUpload() {
    // An upload is already waiting and will take these changes along.
    if (std::exchange(_textureNeedsUpdate, true)) {
        return;
    }
    // Negative if the last upload was long ago; the next line then makes it zero.
    const engine::Seconds wait = _nextTextureUpdate - engine::Clock::Current().Now();
    engine::After(WhileEnabled(), std::max(wait, engine::Seconds::zero()), [this] {
        _nextTextureUpdate = engine::Clock::Current().Now() + engine::Seconds(_textureUpdateSpeed);
        _textureNeedsUpdate = false;
        _scratch->Apply(_pixels);
    });
}

}  // namespace meta

/*
 * Lays out the SVG files of some asset folders on numbered PNG pages, so that a whole set can be
 * looked over at once. The test lists the references of a sheet, cuts the list into pages, and has
 * each page drawn and saved. No game is started: the pictures come straight from the rasteriser of
 * the picture cache.
 */
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/storage/Assets.h"
#include "engine/widgets/PictureCache.h"

namespace {

// A page of pictures from some folders of assets/, each over its file name.
struct Sheet {
    const char* name;
    QStringList folders;
    QSize cell;
    int columns;
    int perPage;
};

constexpr int kMargin = 24;
constexpr int kCaption = 44;
constexpr int kCaptionSize = 20;

// Gives references of the form folder/file, the folder being relative to the assets. Files are
// sorted by name within a folder, while the folders keep the order of the sheet.
QStringList PicturesIn(const QStringList& folders) {
    QStringList references;
    for (const QString& folder : folders) {
        const QDir dir(engine::Assets::PathOf(folder));
        for (const QString& file : dir.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
            references << folder + '/' + file;
        }
    }
    return references;
}

QImage Page(const Sheet& sheet, const QStringList& references) {
    // Rounds up, so that a last row that is only partly filled still gets its height: 20 pictures
    // in 8 columns give (20 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(references.size()) + sheet.columns - 1) / sheet.columns;
    const QSize slot(sheet.cell.width() + kMargin, sheet.cell.height() + kCaption + kMargin);
    // Each slot carries the margin on its right and below, and the extra kMargin is the one on the
    // left and top. Eight columns of 240 come to 8 * 264 + 24 = 2136 pixels.
    QImage page(sheet.columns * slot.width() + kMargin, rows * slot.height() + kMargin, QImage::Format_ARGB32);
    page.fill(QColor("#d9dce6"));
    QPainter painter(&page);
    QFont font("Quicksand");
    font.setBold(true);
    for (int index = 0; index < references.size(); ++index) {
        const QPoint corner(kMargin + (index % sheet.columns) * slot.width(),
                            kMargin + (index / sheet.columns) * slot.height());
        const QRect picture(corner, sheet.cell);
        // Mid-toned, so that white clouds and sheets show.
        painter.fillRect(picture, QColor("#aeb8d4"));
        painter.drawImage(picture, engine::PictureCache::Rasterise({references[index], sheet.cell}));
        painter.setPen(QColor("#2a2d4a"));
        const QRect caption(corner + QPoint(0, sheet.cell.height()), QSize(sheet.cell.width(), kCaption));
        const QString file = references[index].section('/', -1);
        // Smaller for a long name, so that every name is whole.
        for (font.setPixelSize(kCaptionSize); QFontMetrics(font).horizontalAdvance(file) > caption.width();) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        painter.setFont(font);
        painter.drawText(caption, Qt::AlignCenter, file);
    }
    return page;
}

// Every city background, and every icon, flag, prop and brand picture, side by side with its file name.
TEST(Gallery, ContactSheets) {
    const Sheet sheets[] = {
        {"contact_cities", {"cities"}, {240, 420}, 8, 24},
        {"contact_icons", {"icons", "flags", "props", "brand"}, {180, 180}, 9, 54},
    };
    // QImage::save does not create missing folders, so this has to come before the first page.
    std::filesystem::create_directories("build/gallery");
    for (const Sheet& sheet : sheets) {
        const QStringList all = PicturesIn(sheet.folders);
        // An empty sheet ends the whole test, whereas a page that can't be saved is reported and
        // the next ones are still drawn.
        ASSERT_FALSE(all.empty()) << sheet.name;
        // The last page takes what is left: 60 pictures at 54 a page give one page of 54 and one
        // of 6.
        for (int first = 0, number = 1; first < all.size(); first += sheet.perPage, ++number) {
            const QString file = QString("build/gallery/%1_%2.png").arg(sheet.name).arg(number);
            EXPECT_TRUE(Page(sheet, all.mid(first, sheet.perPage)).save(file)) << file.toStdString();
        }
    }
}

}  // namespace

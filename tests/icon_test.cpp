// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The program's icon: the images the Windows icon holds, the theme's images
// it shares, and the icon the window shows.

#include "window_fixture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace ostavrin::testing {
namespace {

const QString SourceDir = QStringLiteral(OSTAVRIN_SOURCE_DIR);

// The icon's directory, read from its bytes: Qt's reader decodes every image
// to 32 bits and cannot tell what is stored.
struct IconEntry {
    int width, height, colours, bitsPerPixel, storedBitsPerPixel;
    bool png;
};

std::vector<IconEntry> readIconDirectory(const QByteArray& bytes) {
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    std::vector<IconEntry> entries;
    if (bytes.size() < 6 || u16(0) != 0 || u16(2) != 1)
        return entries;
    for (int i = 0; i < u16(4); ++i) {
        const qsizetype at = 6 + 16 * i;
        if (bytes.size() < at + 16)
            return {};
        const auto byte = [&](qsizetype k) { return static_cast<quint8>(bytes[at + k]); };
        const quint32 offset = u32(at + 12);
        if (bytes.size() < offset + 16)
            return {};
        // A PNG, or a BITMAPINFOHEADER with its bit count at byte 14.
        const bool png = bytes.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
        entries.push_back({byte(0) == 0 ? 256 : byte(0), byte(1) == 0 ? 256 : byte(1), byte(2),
                           u16(at + 6), png ? -1 : u16(offset + 14), png});
    }
    return entries;
}

// The three images drawn as pixel art come first: 32 pixels in 2 colours,
// 32 and 16 pixels in 16 colours, each stored in as few bits as that.
constexpr std::size_t PixelArtImages = 3;

TEST(Icon, HoldsThePixelArtInTwoAndSixteenColours) {
    QFile file(SourceDir + "/data/icons/ostavrin.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<IconEntry> entries = readIconDirectory(file.readAll());
    ASSERT_GE(entries.size(), PixelArtImages);
    struct Art {
        int size, colours, bits;
    };
    const Art art[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
    for (std::size_t i = 0; i < PixelArtImages; ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        EXPECT_EQ(entries[i].width, art[i].size);
        EXPECT_EQ(entries[i].height, art[i].size);
        EXPECT_EQ(entries[i].colours, art[i].colours);
        EXPECT_EQ(entries[i].bitsPerPixel, art[i].bits);
        EXPECT_FALSE(entries[i].png);
        EXPECT_EQ(entries[i].storedBitsPerPixel, art[i].bits);
    }
}

TEST(Icon, HoldsEveryImageWindowsShowsInFullColour) {
    QFile file(SourceDir + "/data/icons/ostavrin.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<IconEntry> entries = readIconDirectory(file.readAll());
    ASSERT_GE(entries.size(), PixelArtImages);
    entries.erase(entries.begin(), entries.begin() + PixelArtImages);
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    ASSERT_EQ(entries.size(), std::size(sizes));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1 + PixelArtImages));
        EXPECT_EQ(entries[i].width, sizes[i]);
        EXPECT_EQ(entries[i].height, sizes[i]);
        EXPECT_EQ(entries[i].colours, 0);
        EXPECT_EQ(entries[i].bitsPerPixel, 32);
        // The largest is PNG-compressed, as Windows reads it from Vista on.
        EXPECT_EQ(entries[i].png, sizes[i] == 256);
        EXPECT_EQ(entries[i].storedBitsPerPixel, sizes[i] == 256 ? -1 : 32);
    }
}

TEST(Icon, TheWindowsIconHasTheThemeIconsImages) {
    QImageReader reader(SourceDir + "/data/icons/ostavrin.ico");
    ASSERT_EQ(reader.imageCount(), 11) << reader.errorString().toStdString();
    for (const auto& [index, size] : {std::pair{3, 16}, std::pair{6, 32}}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(reader.jumpToImage(index));
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_ARGB32),
                  QImage(SourceDir + QStringLiteral("/data/icons/%1x%1.png").arg(size))
                      .convertToFormat(QImage::Format_ARGB32));
    }
}

// The small images draw the scalable icon: three lamps, red at the top, on a
// black housing, with nothing in the corners.
TEST(Icon, TheSmallImagesDrawTheLampsOnTheHousing) {
    const struct {
        int size;
        QPoint red, yellow, green, betweenLamps, besideLamp;
    } images[] = {{16, {8, 3}, {8, 8}, {8, 12}, {8, 5}, {5, 8}},
                  {32, {16, 7}, {16, 16}, {16, 25}, {16, 11}, {11, 16}}};
    for (const auto& image : images) {
        SCOPED_TRACE(image.size);
        const QImage icon =
            QImage(SourceDir + QStringLiteral("/data/icons/%1x%1.png").arg(image.size))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(image.size, image.size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(icon.pixel(image.red), 0xFFFF0000);
        EXPECT_EQ(icon.pixel(image.yellow), 0xFFFFFF00);
        EXPECT_EQ(icon.pixel(image.green), 0xFF00FF00);
        EXPECT_LT(qRed(icon.pixel(image.betweenLamps)), 32);
        EXPECT_EQ(qAlpha(icon.pixel(image.betweenLamps)), 255);
        EXPECT_EQ(icon.pixel(image.besideLamp), 0xFF000000);
    }
}

// The pixel art, as Windows draws it: the lamps in their pure colours (white
// in two colours) on the black housing, with nothing in the corners.
TEST(Icon, ThePixelArtDrawsTheLampsOnTheHousing) {
    QImageReader reader(SourceDir + "/data/icons/ostavrin.ico");
    const struct {
        int index;
        QPoint red, yellow, green, housing;
        QRgb redLit, yellowLit, greenLit;
    } images[] = {
        {0, {15, 6}, {15, 15}, {15, 24}, {11, 15}, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {1, {15, 6}, {15, 15}, {15, 24}, {11, 15}, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00},
        {2, {7, 3}, {7, 7}, {7, 11}, {5, 8}, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00},
    };
    for (const auto& image : images) {
        SCOPED_TRACE(image.index);
        ASSERT_TRUE(reader.jumpToImage(image.index));
        const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(icon.pixel(image.red), image.redLit);
        EXPECT_EQ(icon.pixel(image.yellow), image.yellowLit);
        EXPECT_EQ(icon.pixel(image.green), image.greenLit);
        EXPECT_EQ(icon.pixel(image.housing), 0xFF000000);
    }
}

TEST_F(WindowTest, ShowsTheApplicationIcon) {
    const QIcon icon = window->windowIcon();
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QString file = SourceDir + QStringLiteral("/data/icons/%1x%1.png").arg(size);
        EXPECT_EQ(
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(file).convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
} // namespace ostavrin::testing

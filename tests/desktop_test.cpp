// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// What makes the window a desktop program: its icon, what it tells assistive
// technology, and its look on dense screens.

#include "window_fixture.h"

#include <QAccessible>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <vector>

namespace ostavrin::testing {
namespace {

// The window's controls are queried for the names, tips and checked states that assistive
// technology sees, and the icon is checked from its files up to the running window. The .ico file
// is read in two ways: its raw bytes give the stored depths, and Qt's reader gives the pixels to
// compare with the .xpm sources. The .png files are probed at chosen pixels and then serve as the
// reference for the icon the window shows. A widget without an accessible interface yields a
// marker text, so the comparison fails with a readable message.
QString accessible(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(what) : QStringLiteral("<no interface>");
}

TEST_F(WindowTest, EveryControlHasANameAndEachLampSaysWhetherItIsLit) {
    const std::vector<std::pair<const char*, const char*>> names{
        {"Picture1", "Green lamp"},       {"Picture2", "Yellow lamp"},
        {"Picture3", "Red lamp"},         {"Picture4", "Signal housing"},
        {"Text1", "Green duration (ms)"}, {"Text2", "Yellow duration (ms)"},
        {"Text3", "Red duration (ms)"},   {"Command1", "Start Timer"},
    };
    // The structured binding called control hides the fixture's method of that name, hence the
    // explicit this.
    for (const auto& [control, name] : names)
        EXPECT_EQ(accessible(this->control(control), QAccessible::Name), name) << control;
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        const QString tip = control(box)->toolTip();
        EXPECT_TRUE(tip.contains(" ms")) << box << ": " << tip.toStdString();
    }
    EXPECT_TRUE(control("Text2")->toolTip().contains("yellow"));

    // The lit lamp is the checked radio button; no description repeats it.
    const auto checked = [this](const char* lamp) {
        return QAccessible::queryAccessibleInterface(control(lamp))->state().checked;
    };
    EXPECT_TRUE(checked("Picture1"));
    EXPECT_FALSE(checked("Picture3"));
    click("Picture3");
    EXPECT_FALSE(checked("Picture1"));
    EXPECT_TRUE(checked("Picture3"));
    EXPECT_EQ(accessible(control("Picture3"), QAccessible::Description), "");

    click("Command1"); // the button is named by its caption as it changes
    EXPECT_EQ(accessible(control("Command1"), QAccessible::Name), "Stop Timer");
    click("Command1");
}

// The build must define OSTAVRIN_SOURCE_DIR as a quoted string, because QStringLiteral accepts
// only a literal.
const QString SourceDir = QStringLiteral(OSTAVRIN_SOURCE_DIR);

// The icon's directory, read from its bytes: Qt's reader decodes every image
// to 32 bits and cannot tell what depth is stored.
struct IconEntry {
    // bitsPerPixel is what the directory entry claims, storedBitsPerPixel what the image's own
    // header says; the two are kept apart so that a disagreement shows.
    int width, height, colours, bitsPerPixel, storedBitsPerPixel;
};

// A six-byte header holds a zero, the type 1 and the image count; 16-byte entries follow, so the
// first three start at bytes 6, 22 and 38. A bad header or a directory cut short gives an empty
// list, which the caller's size check then reports.
std::vector<IconEntry> readIconDirectory(const QByteArray& bytes) {
    // Reads little-endian at any alignment on any host, but checks no bounds: callers must test
    // the size first.
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    std::vector<IconEntry> entries;
    // The size test has to come first, since the reads after it rely on the six bytes being there.
    if (bytes.size() < 6 || u16(0) != 0 || u16(2) != 1)
        return entries;
    for (int i = 0; i < u16(4); ++i) {
        const qsizetype at = 6 + 16 * i;
        if (bytes.size() < at + 16)
            return {};
        // char may be signed; without the cast a byte of 128 or more would turn negative.
        const auto byte = [&](qsizetype k) { return static_cast<quint8>(bytes[at + k]); };
        const quint32 offset = u32(at + 12);
        // The image's own header: BITMAPINFOHEADER, bit count at byte 14.
        const int stored = bytes.size() >= offset + 16 ? u16(offset + 14) : -1;
        // One byte cannot hold 256, so the format stores that width or height as 0.
        entries.push_back({byte(0) == 0 ? 256 : byte(0), byte(1) == 0 ? 256 : byte(1), byte(2),
                           u16(at + 6), stored});
    }
    return entries;
}

TEST(Icon, HoldsThreeImagesOfTheRightSizesAndDepths) {
    QFile file(SourceDir + "/data/icons/ostavrin.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<IconEntry> entries = readIconDirectory(file.readAll());
    // Must stop the test on a mismatch, because the loop below indexes three entries.
    ASSERT_EQ(entries.size(), 3u);
    // Width, height, colours and bits per pixel; the depth matches the colours, as 1 bit gives 2
    // and 4 bits give 16.
    const int expected[3][4] = {{32, 32, 2, 1}, {32, 32, 16, 4}, {16, 16, 16, 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        EXPECT_EQ(entries[i].width, expected[i][0]);
        EXPECT_EQ(entries[i].height, expected[i][1]);
        EXPECT_EQ(entries[i].colours, expected[i][2]);
        EXPECT_EQ(entries[i].bitsPerPixel, expected[i][3]);
        EXPECT_EQ(entries[i].storedBitsPerPixel, expected[i][3]);
    }
}

TEST(Icon, TheWindowsIconMatchesItsSources) {
    QImageReader reader(SourceDir + "/data/icons/ostavrin.ico");
    ASSERT_EQ(reader.imageCount(), 3) << reader.errorString().toStdString();
    // Listed in the order the images have in the .ico file, as the index picks both.
    const char* sources[] = {"ostavrin-32-2colour", "ostavrin-32-16colour", "ostavrin-16-16colour"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sources[i]);
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage source = QImage(SourceDir + "/data/icons/" + sources[i] + ".xpm")
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(source.isNull());
        ASSERT_EQ(decoded.size(), source.size());
        // Counted and checked once, so a wrong 32 by 32 image gives one failure instead of up to
        // 1024.
        int differing = 0;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                const QRgb a = decoded.pixel(x, y);
                const QRgb b = source.pixel(x, y);
                // Transparent is transparent, whatever colour it carries.
                if (qAlpha(a) != qAlpha(b) || (qAlpha(a) != 0 && a != b))
                    ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
}

// The small images draw the scalable icon's design: round lamps on a
// housing with rounded corners.
TEST(Icon, TheSmallImagesHaveRoundLampsOnARoundedHousing) {
    const struct {
        // Pixel positions differ by size, because each small image is drawn on its own grid.
        int size;
        QPoint housingCorner, lampBoxCorner, lampCentre;
    } images[] = {{16, {5, 0}, {6, 1}, {7, 2}}, {32, {10, 1}, {12, 2}, {15, 5}}};
    for (const auto& image : images) {
        SCOPED_TRACE(image.size);
        const QImage icon =
            QImage(SourceDir + QStringLiteral("/data/icons/%1x%1.png").arg(image.size))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(image.size, image.size));
        // A square housing would fill this corner; the pixel one step further in, diagonally, must
        // already be opaque black.
        EXPECT_EQ(qAlpha(icon.pixel(image.housingCorner)), 0);
        EXPECT_EQ(icon.pixel(image.housingCorner + QPoint(1, 1)), 0xFF000000);
        // A lamp filling its whole box would be red here; black means the housing shows around a
        // round lamp.
        EXPECT_EQ(icon.pixel(image.lampBoxCorner), 0xFF000000);
        EXPECT_EQ(icon.pixel(image.lampCentre), 0xFFFF0000);
    }
}

TEST_F(WindowTest, ShowsTheApplicationIcon) {
    const QIcon icon = window->windowIcon();
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        // Checked before the pixels, because QIcon can scale a larger image down and so hide a
        // missing size.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QString file = SourceDir + QStringLiteral("/data/icons/%1x%1.png").arg(size);
        // The ratio 1.0 asks for exactly size by size pixels, whatever the screen's density.
        EXPECT_EQ(
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(file).convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
} // namespace ostavrin::testing

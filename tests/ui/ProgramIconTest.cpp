#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

#include "shared/ui/shell/ProgramIcon.h"

namespace {

using lab::IconProgram;

QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// The bitmaps are the SVG drawn at their sizes. After a change of the drawing, run this test
// with LAB_WRITE_PROGRAM_ICONS=DIR and copy the files it writes into shared/ui/icons/apps/.
TEST(ProgramIcon, BitmapsAreTheDrawingAtTheirSizes) {
    const QString writeTo = qEnvironmentVariable("LAB_WRITE_PROGRAM_ICONS");
    for (const IconProgram program : {IconProgram::Bench, IconProgram::Pattern})
        for (const int size : lab::PROGRAM_ICON_SIZES) {
            const QString bitmap = lab::ProgramIconBitmap(program, size);
            SCOPED_TRACE(bitmap.toStdString());
            const QImage drawn =
                Premultiplied(QIcon(lab::ProgramIconDrawing(program)).pixmap(size).toImage());
            ASSERT_EQ(drawn.size(), QSize(size, size));
            if (!writeTo.isEmpty()) {
                ASSERT_TRUE(drawn.save(QDir(writeTo).filePath(bitmap.section('/', -1))));
            }
            const QImage stored = Premultiplied(QImage(bitmap));
            ASSERT_EQ(stored.size(), drawn.size()) << "missing or wrong size";
            // Straight alpha in the file, premultiplied in memory: one step of rounding.
            EXPECT_LE(LargestDifference(stored, drawn), 2) << "redraw the bitmaps (see above)";
        }
}

TEST(ProgramIcon, WindowsAreGivenEveryBitmapAndOtherSizesAreScaled) {
    for (const IconProgram program : {IconProgram::Bench, IconProgram::Pattern}) {
        const QIcon icon = lab::ProgramIcon(program);
        QList<QSize> expected;
        for (const int size : lab::PROGRAM_ICON_SIZES) {
            expected.append(QSize(size, size));
            EXPECT_EQ(Premultiplied(icon.pixmap(size).toImage()),
                      Premultiplied(QImage(lab::ProgramIconBitmap(program, size))))
                << size;
        }
        // The sizes a window's icon property carries.
        EXPECT_EQ(icon.availableSizes(), expected);
        EXPECT_EQ(icon.pixmap(48).size(), QSize(48, 48));
        EXPECT_EQ(icon.pixmap(256).size(), QSize(128, 128));  // never scaled beyond its largest
    }
}

}  // namespace

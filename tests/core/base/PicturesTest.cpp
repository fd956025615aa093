/*
 * Checks the program's built-in pictures and the PictureStore that loads them. The accessors in
 * Pictures are compared with a table of sizes, while the loading rules are tried on separate
 * stores over temporary folders, where the files present are known and fileLoads() starts from
 * zero. Masks are derived from their pictures, and both are kept after the first load. The last
 * tests look at single pixels, for white made transparent and for the content of the badge.
 */
#include "core/base/Pictures.h"
#include "core/base/PictureStore.h"

#include "TestFiles.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Pairs an accessor with its expected size; the name serves the failure messages.
struct Accessor
{
    const char *name;
    QImage (*get)();
    QSize size;
};

// A mask has the same size as its picture, so the two rows of a pair must change together.
const Accessor kAccessors[] = {
    {"BarGraphPic", Pictures::BarGraphPic, {32, 32}},
    {"Cog", Pictures::Cog, {32, 32}},
    {"CogMask", Pictures::CogMask, {32, 32}},
    {"AboutBadge", Pictures::AboutBadge, {216, 30}},
    {"AboutBadgeMask", Pictures::AboutBadgeMask, {216, 30}},
    {"DeleteMask", Pictures::DeleteMask, {32, 32}},
    {"Delete", Pictures::Delete, {32, 32}},
    {"Disk", Pictures::Disk, {32, 32}},
    {"DiskMask", Pictures::DiskMask, {32, 32}},
    {"EditIcon", Pictures::EditIcon, {32, 32}},
    {"EditMask", Pictures::EditMask, {32, 32}},
    {"NewFundlarkMask", Pictures::NewFundlarkMask, {32, 32}},
    {"NewFundlark", Pictures::NewFundlark, {32, 32}},
    {"PrinterIcon", Pictures::PrinterIcon, {32, 32}},
    {"PrinterMask", Pictures::PrinterMask, {32, 32}},
    {"ColorWheel", Pictures::ColorWheel, {32, 32}},
    {"ColorWheelMask", Pictures::ColorWheelMask, {32, 32}},
    {"FontsAndColors", Pictures::FontsAndColors, {32, 32}},
    {"FontsAndColorsMask", Pictures::FontsAndColorsMask, {32, 32}},
    {"Legend2", Pictures::Legend2, {32, 32}},
    {"AppIcon", Pictures::AppIcon, {64, 64}},
    {"AppIconMask", Pictures::AppIconMask, {64, 64}},
    {"iconFLKsmall", Pictures::iconFLKsmall, {16, 16}},
    {"SplashScreen", Pictures::SplashScreen, {440, 210}},
};

// A folder holding copies of some of the program's picture files.
void copyPictures(const TempFolder &folder, std::initializer_list<const char *> names)
{
    // QFile::copy doesn't overwrite, so a name can be copied into a folder once. A failed
    // assertion leaves this helper but not the test that called it.
    for (const char *name : names) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".png");
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/pictures/") + file, folder.filePath(file)))
            << name;
    }
}

} // namespace

TEST(Pictures, EveryAccessorGivesItsPictureAtItsSize)
{
    for (const Accessor &accessor : kAccessors) {
        const QImage picture = accessor.get();
        ASSERT_FALSE(picture.isNull()) << accessor.name;
        EXPECT_EQ(picture.size(), accessor.size) << accessor.name;
    }
}

TEST(Pictures, TwoCallsShareOnePictureAndTheSecondDoesNotLoad)
{
    // Copies of a QImage that share their data have the same cache key, while loading the file
    // again would give a new one. Equal keys therefore show that the picture was kept.
    for (const Accessor &accessor : kAccessors)
        EXPECT_EQ(accessor.get().cacheKey(), accessor.get().cacheKey()) << accessor.name;

    TempFolder folder;
    copyPictures(folder, {"Disk"});
    PictureStore store(folder.path());
    const QImage first = store.picture(QStringLiteral("Disk"));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(store.fileLoads(), 1);
    EXPECT_EQ(store.picture(QStringLiteral("Disk")).cacheKey(), first.cacheKey());
    EXPECT_EQ(store.fileLoads(), 1);
}

TEST(Pictures, MaskAskedFirstLoadsThePictureOnceAndMarksItsDrawnPixels)
{
    TempFolder folder;
    copyPictures(folder, {"Cog"});
    PictureStore store(folder.path());
    // The folder holds no CogMask.png: the store loads Cog, makes the mask from it and keeps both,
    // so the next two requests leave the count at 1.
    const QImage mask = store.picture(QStringLiteral("CogMask"));
    EXPECT_EQ(store.fileLoads(), 1);
    const QImage cog = store.picture(QStringLiteral("Cog"));
    EXPECT_EQ(store.fileLoads(), 1);
    EXPECT_EQ(store.picture(QStringLiteral("CogMask")).cacheKey(), mask.cacheKey());

    ASSERT_EQ(mask.size(), cog.size());
    const QImage plain = cog.convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    int clear = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const int alpha = qAlpha(plain.pixel(x, y));
            // The mask is the inverse of the opacity: an opaque pixel gives 0 (black), a clear one
            // 255 (white), and an alpha of 100 gives 155.
            EXPECT_EQ(qGray(mask.pixel(x, y)), 255 - alpha) << x << "," << y;
            // Adds 1 when the comparison holds. Partly transparent edge pixels count as neither
            // drawn nor clear.
            drawn += alpha == 255;
            clear += alpha == 0;
        }
    }
    // The gear covers part of its square and leaves the corners clear.
    EXPECT_GT(drawn, 100);
    EXPECT_GT(clear, 100);
}

TEST(Pictures, MissingPictureGivesNothingOnEveryCallAndNoMask)
{
    TempFolder folder;
    copyPictures(folder, {"Cog"});
    PictureStore store(folder.path());
    EXPECT_TRUE(store.picture(QStringLiteral("Delete")).isNull());
    EXPECT_TRUE(store.picture(QStringLiteral("DeleteMask")).isNull());
    EXPECT_TRUE(store.picture(QStringLiteral("Delete")).isNull());
    // Failed attempts count as loads too, and asking for the mask tries the picture's file, which
    // makes three. A failure must not be remembered, or the file added below would go unnoticed.
    EXPECT_EQ(store.fileLoads(), 3); // tried again each time

    // Once the file is there, the next call loads it.
    copyPictures(folder, {"Delete"});
    EXPECT_FALSE(store.picture(QStringLiteral("DeleteMask")).isNull());
    EXPECT_EQ(store.fileLoads(), 4);
}

// Names are checked against the known ones, with regard to case, before a file is touched. The
// store stands on the real picture folder, and still "cog" doesn't find Cog.
TEST(Pictures, UnknownNameIsNoPictureAndReadsNothing)
{
    PictureStore store(QStringLiteral(":/pictures"));
    EXPECT_TRUE(store.picture(QStringLiteral("Nonsense")).isNull());
    EXPECT_TRUE(store.picture(QStringLiteral("cog")).isNull());
    EXPECT_EQ(store.fileLoads(), 0);
}

TEST(Pictures, WhiteTransparentPicturesShowTheBackgroundWhereTheyAreWhite)
{
    for (const char *name : {"iconFLKsmall", "SplashScreen"}) {
        // Read directly, without the store, to have the original pixels to compare with.
        const QImage file(QStringLiteral(":/pictures/%1.png").arg(QLatin1StringView(name)));
        ASSERT_FALSE(file.isNull()) << name;
        PictureStore store(QStringLiteral(":/pictures"));
        const QImage picture = store.picture(QString::fromLatin1(name));

        QImage canvas(picture.size(), QImage::Format_RGB32);
        // A colour other than white, so that a white pixel left opaque would show up against it.
        canvas.fill(QColor(0, 0x80, 0xc0));
        // The painter is a temporary and finishes at the end of this statement, before the canvas
        // is read.
        QPainter(&canvas).drawImage(0, 0, picture);

        int white = 0;
        int ink = 0;
        for (int y = 0; y < file.height(); ++y) {
            for (int x = 0; x < file.width(); ++x) {
                const QRgb original = file.pixel(x, y);
                // qRgb gives full opacity, so this matches opaque white alone. Other opaque pixels
                // must come through unchanged, and partly transparent ones are not checked.
                if (original == qRgb(255, 255, 255)) {
                    ++white;
                    ASSERT_EQ(canvas.pixel(x, y), qRgb(0, 0x80, 0xc0)) << name << x << "," << y;
                } else if (qAlpha(original) == 255) {
                    ++ink;
                    ASSERT_EQ(canvas.pixel(x, y), original) << name << x << "," << y;
                }
            }
        }
        // Without pixels of both kinds the loop would have passed without testing anything.
        EXPECT_GT(white, 0) << name;
        EXPECT_GT(ink, 0) << name;
    }
}

// The badge lies over the pictures' lower edge on the splash and the About
// page: it must carry a mark and lettering, not only a plain green band that
// reads as a progress bar. Counted on its opaque pixels: the gold of the coin
// at its left end and light lettering (cream or pale gold) after it.
TEST(Pictures, TheAboutBadgeCarriesTheCoinAndLettering)
{
    const QImage badge = Pictures::AboutBadge().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(badge.size(), QSize(216, 30));
    int lettering = 0;
    int gold = 0;
    QList<int> letteredColumns;
    // Goes column by column, so each lettered column is listed once and in rising order, which the
    // width check at the end relies on.
    for (int x = 0; x < badge.width(); ++x) {
        bool lettered = false;
        for (int y = 0; y < badge.height(); ++y) {
            const QColor pixel = badge.pixelColor(x, y);
            if (pixel.alpha() < 255)
                continue;
            // The coin sits at the left end; the lettering follows it.
            if (x < 28) {
                // Strong red and green with little blue makes gold; each such pixel adds 1.
                gold += pixel.red() > 150 && pixel.green() > 100 && pixel.blue() < 90;
            } else if (pixel.lightness() > 170) {
                ++lettering;
                lettered = true;
            }
        }
        if (lettered)
            letteredColumns.append(x);
    }
    EXPECT_GT(lettering, 150);
    EXPECT_GT(gold, 100);
    // The lettering runs across most of the band, as words do.
    ASSERT_FALSE(letteredColumns.isEmpty());
    // Lettering can span at most 187 columns, from 28 to 215, so a few light specks close together
    // don't pass for words.
    EXPECT_GT(letteredColumns.last() - letteredColumns.first(), 120);
}

/*
 * Delivers program pictures by name from a folder of PNG files and keeps each one that loads. A
 * request looks in the kept pictures first, then in a fixed table that says how the picture is
 * prepared. Masks have no file of their own: they are computed from their owner's picture, which
 * is fetched through the same picture() call and so is kept as well.
 */
#include "core/base/PictureStore.h"

#include <QDir>
#include <QLatin1StringView>

#include <utility>

// Outside any namespace, as the resource initialiser demands.
static void initPictureResources()
{
    // Registers the compiled-in resource files by hand, which is needed when they sit in a static
    // library, where the linker may leave out the automatic registration.
    Q_INIT_RESOURCE(Pictures);
}

namespace {

enum class Preparation { None, WhiteTransparent, MaskOf };

struct PictureEntry
{
    QLatin1StringView name;
    Preparation preparation;
    // Must name an entry that leads to a file in the end: load() follows it through picture(), and
    // a circle of masks would never return.
    QLatin1StringView owner; // the picture a mask is made from
};

// By their numbers as program resources, 168 to 191.
constexpr PictureEntry kPictures[] = {
    {QLatin1StringView("BarGraphPic"), Preparation::None, {}},
    {QLatin1StringView("Cog"), Preparation::None, {}},
    {QLatin1StringView("CogMask"), Preparation::MaskOf, QLatin1StringView("Cog")},
    {QLatin1StringView("AboutBadge"), Preparation::None, {}},
    {QLatin1StringView("AboutBadgeMask"), Preparation::MaskOf, QLatin1StringView("AboutBadge")},
    {QLatin1StringView("DeleteMask"), Preparation::MaskOf, QLatin1StringView("Delete")},
    {QLatin1StringView("Delete"), Preparation::None, {}},
    {QLatin1StringView("Disk"), Preparation::None, {}},
    {QLatin1StringView("DiskMask"), Preparation::MaskOf, QLatin1StringView("Disk")},
    {QLatin1StringView("EditIcon"), Preparation::None, {}},
    {QLatin1StringView("EditMask"), Preparation::MaskOf, QLatin1StringView("EditIcon")},
    {QLatin1StringView("NewFundlarkMask"), Preparation::MaskOf, QLatin1StringView("NewFundlark")},
    {QLatin1StringView("NewFundlark"), Preparation::None, {}},
    {QLatin1StringView("PrinterIcon"), Preparation::None, {}},
    {QLatin1StringView("PrinterMask"), Preparation::MaskOf, QLatin1StringView("PrinterIcon")},
    {QLatin1StringView("ColorWheel"), Preparation::None, {}},
    {QLatin1StringView("ColorWheelMask"), Preparation::MaskOf, QLatin1StringView("ColorWheel")},
    {QLatin1StringView("FontsAndColors"), Preparation::None, {}},
    {QLatin1StringView("FontsAndColorsMask"), Preparation::MaskOf,
     QLatin1StringView("FontsAndColors")},
    {QLatin1StringView("Legend2"), Preparation::None, {}},
    {QLatin1StringView("AppIcon"), Preparation::None, {}},
    {QLatin1StringView("AppIconMask"), Preparation::MaskOf, QLatin1StringView("AppIcon")},
    {QLatin1StringView("iconFLKsmall"), Preparation::WhiteTransparent, {}},
    {QLatin1StringView("SplashScreen"), Preparation::WhiteTransparent, {}},
};

const PictureEntry *findEntry(const QString &name)
{
    for (const PictureEntry &entry : kPictures) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

QImage whiteMadeTransparent(const QImage &picture)
{
    // In this format each pixel is one 32-bit value, alpha first and colours not multiplied by it,
    // so a whole pixel can be compared and set at once.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only fully opaque pure white matches; a nearly white pixel such as 0xfffffffe keeps
            // its colour, so soft edges stay. 0 is fully transparent.
            if (line[x] == 0xffffffffu)
                line[x] = 0;
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage maskOf(const QImage &picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage mask(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        // Fetched for each row, because rows may be padded and do not have to follow each other
        // directly in memory.
        uchar *to = mask.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            to[x] = static_cast<uchar>(255 - qAlpha(from[x]));
    }
    return mask;
}

} // namespace

PictureStore::PictureStore(QString folder) : m_folder(std::move(folder)) { }

QImage PictureStore::picture(const QString &name)
{
    const auto kept = m_loaded.constFind(name);
    if (kept != m_loaded.constEnd())
        return *kept;
    QImage loaded = load(name);
    if (!loaded.isNull())
        m_loaded.insert(name, loaded);
    return loaded;
}

QImage PictureStore::load(const QString &name)
{
    const PictureEntry *entry = findEntry(name);
    if (entry == nullptr)
        return {};
    if (entry->preparation == Preparation::MaskOf) {
        const QImage owner = picture(entry->owner);
        return owner.isNull() ? QImage() : maskOf(owner);
    }

    ++m_fileLoads;
    const QImage read(QDir(m_folder).filePath(name + QStringLiteral(".png")));
    if (read.isNull())
        return {};
    if (entry->preparation == Preparation::WhiteTransparent)
        return whiteMadeTransparent(read);
    return read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

PictureStore &PictureStore::program()
{
    static PictureStore store = [] {
        initPictureResources();
        return PictureStore(QStringLiteral(":/pictures"));
    }();
    return store;
}

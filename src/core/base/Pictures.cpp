/*
 * Hands out the program's pictures by name: each function passes its own name as the key to the
 * one store that PictureStore::program() gives, and returns what comes back. Nothing is kept here,
 * so loading, sharing, masks and failed reads are settled in the store. A null image passes
 * through untested, so a caller that needs a real picture has to check isNull() itself.
 */
#include "core/base/Pictures.h"

#include "core/base/PictureStore.h"

namespace Pictures {

QImage BarGraphPic()
{
    return PictureStore::program().picture(QStringLiteral("BarGraphPic"));
}

QImage Cog()
{
    return PictureStore::program().picture(QStringLiteral("Cog"));
}

QImage CogMask()
{
    // A mask is asked for like any other picture; the store derives it, so no accessor here has to
    // fetch Cog first.
    return PictureStore::program().picture(QStringLiteral("CogMask"));
}

QImage AboutBadge()
{
    return PictureStore::program().picture(QStringLiteral("AboutBadge"));
}

QImage AboutBadgeMask()
{
    return PictureStore::program().picture(QStringLiteral("AboutBadgeMask"));
}

QImage DeleteMask()
{
    return PictureStore::program().picture(QStringLiteral("DeleteMask"));
}

QImage Delete()
{
    return PictureStore::program().picture(QStringLiteral("Delete"));
}

QImage Disk()
{
    return PictureStore::program().picture(QStringLiteral("Disk"));
}

QImage DiskMask()
{
    return PictureStore::program().picture(QStringLiteral("DiskMask"));
}

QImage EditIcon()
{
    return PictureStore::program().picture(QStringLiteral("EditIcon"));
}

QImage EditMask()
{
    return PictureStore::program().picture(QStringLiteral("EditMask"));
}

QImage NewFundlarkMask()
{
    return PictureStore::program().picture(QStringLiteral("NewFundlarkMask"));
}

QImage NewFundlark()
{
    return PictureStore::program().picture(QStringLiteral("NewFundlark"));
}

QImage PrinterIcon()
{
    return PictureStore::program().picture(QStringLiteral("PrinterIcon"));
}

QImage PrinterMask()
{
    return PictureStore::program().picture(QStringLiteral("PrinterMask"));
}

QImage ColorWheel()
{
    return PictureStore::program().picture(QStringLiteral("ColorWheel"));
}

QImage ColorWheelMask()
{
    return PictureStore::program().picture(QStringLiteral("ColorWheelMask"));
}

QImage FontsAndColors()
{
    return PictureStore::program().picture(QStringLiteral("FontsAndColors"));
}

QImage FontsAndColorsMask()
{
    return PictureStore::program().picture(QStringLiteral("FontsAndColorsMask"));
}

QImage Legend2()
{
    return PictureStore::program().picture(QStringLiteral("Legend2"));
}

QImage AppIcon()
{
    return PictureStore::program().picture(QStringLiteral("AppIcon"));
}

QImage AppIconMask()
{
    return PictureStore::program().picture(QStringLiteral("AppIconMask"));
}

QImage iconFLKsmall()
{
    // This key also selects the white-to-transparent treatment in the store, so it has to keep
    // this exact spelling, small first letter included.
    return PictureStore::program().picture(QStringLiteral("iconFLKsmall"));
}

QImage SplashScreen()
{
    // Like iconFLKsmall, this name is one the store treats specially while reading, so it cannot
    // be changed here alone.
    return PictureStore::program().picture(QStringLiteral("SplashScreen"));
}

} // namespace Pictures

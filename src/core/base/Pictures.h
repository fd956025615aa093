#pragma once

#include <QImage>

// The program's pictures, one accessor each, named after the picture. Each
// reads its picture the first time it is asked for and returns that same
// picture on every later call; a null image when it cannot be read. Masks are
// made from their picture's alpha channel (see PictureStore). Sizes: toolbar
// and dialog icons 32 x 32, AppIcon 64 x 64, AboutBadge 216 x 30,
// iconFLKsmall 16 x 16, SplashScreen 440 x 210.
namespace Pictures {

QImage BarGraphPic();
QImage Cog();
QImage CogMask();
QImage AboutBadge();
QImage AboutBadgeMask();
QImage DeleteMask();
QImage Delete();
QImage Disk();
QImage DiskMask();
QImage EditIcon();
QImage EditMask();
QImage NewFundlarkMask();
QImage NewFundlark();
QImage PrinterIcon();
QImage PrinterMask();
QImage ColorWheel();
QImage ColorWheelMask();
QImage FontsAndColors();
QImage FontsAndColorsMask();
QImage Legend2();
QImage AppIcon();
QImage AppIconMask();
QImage iconFLKsmall();
QImage SplashScreen();

} // namespace Pictures

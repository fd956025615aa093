#pragma once

// Which branch of the program's platform features to take. Linux takes the
// modern desktop branch: toolbar, window-modal sheets, the modern margins and
// button texts.
namespace PlatformFeatures {

constexpr bool IsMacOSX()
{
    return true;
}

constexpr bool IsMacClassic()
{
    return false;
}

} // namespace PlatformFeatures

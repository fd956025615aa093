#pragma once

#include <QImage>

// The 32 × 32 pictures of the Customise Graph page list, drawn in code, by
// page (0 General … 4 Default Colors); a null picture for any other page.
// Outside their artwork they are transparent.
namespace GraphCustomisePageIcons {

QImage pageIcon(int page);

} // namespace GraphCustomisePageIcons

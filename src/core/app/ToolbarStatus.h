#pragma once

#include <QString>

#include <optional>

// The document toolbar's state as one text, three fields joined by ",":
// "Visible" or "Hidden", the display mode and the display size as decimal
// integers ("Visible,1,1"). Document windows keep it in the preferences and
// apply it to each new window; the document file stores a window's top less
// the toolbar height that this text gives.
class ToolbarStatus
{
public:
    // Display modes.
    static constexpr int kModeDefault = 0;
    static constexpr int kModeIconAndLabel = 1;
    static constexpr int kModeIconOnly = 2;
    static constexpr int kModeLabelOnly = 3;
    // Display sizes.
    static constexpr int kSizeDefault = 0;
    static constexpr int kSizeNormal = 1;
    static constexpr int kSizeSmall = 2;

    static QString compose(bool visible, int mode, int size);

    // What applying a status does: hide the toolbar only when field 1 is
    // "Hidden" ("Visible" never shows it); mode and size are the leading
    // integers of fields 2 and 3, 0 when a field is missing, empty or does not
    // start with a number.
    struct Setting
    {
        bool hide = false;
        int mode = 0;
        int size = 0;
    };
    static Setting Parse(const QString &status);

    // Pixels the toolbar takes from its window's height: 0 when field 1 is
    // "Hidden"; else by mode "1", "2", "3" (56, 39, 21 at normal size, 47, 32,
    // 20 when the size field is "2"), 0 for any other mode. Empty for a status
    // of fewer than three fields that does not start with "Hidden".
    static std::optional<int> Height(const QString &status);

    // The leading integer of a field ("12abc" gives 12), 0 when it has none.
    static int leadingNumber(const QString &field);
};

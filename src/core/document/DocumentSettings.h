#pragma once

// The preference values a document's set-up takes, handed in by whoever owns
// the preferences, so the document never reaches for a global.
struct DocumentSettings
{
    double DefaultTaxRate = 0.0; // fraction: 0.1 is ten per cent
    int FinYearStarts = 1; // calendar month 1-12
    // A loaded document fills in the scheduled items due from the day after
    // its last entry to today.
    bool FillInAutoItems = false;
    // Each entry of that fill-in is first confirmed in the entry editor.
    bool FillInAutoItemsConfirm = false;

    friend bool operator==(const DocumentSettings &, const DocumentSettings &) = default;
};

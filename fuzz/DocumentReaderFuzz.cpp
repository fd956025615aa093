// Feeds arbitrary bytes to the whole document load. Beyond finding crashes and
// sanitizer reports it checks the file format's promise (DocumentRoundTrip.h).
// The input's first byte chooses the settings a load takes (the financial
// year's start month, the fill-in of scheduled items), its second the size of
// the blocks the rest, the file, is read in, so lines across block edges are
// tried too.
//
// The clock is pinned to 2010-06-15 (CMakeLists.txt), among the corpus's
// dates: a fill-in runs from the day after an input's last entry to today, and
// the summary grows by a year for each year it crosses, so a day decades after
// the inputs' dates made every fill-in input build decades of entries and
// summary cells. Inputs of 2007 to 2009 fill in across one to three year
// ends, those of 2010 within the year, later ones not at all.
#include "DocumentRoundTrip.h"
#include "FuzzSetup.h"

#include "core/document/DocumentSettings.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSetup::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    DocumentSettings settings;
    settings.FinYearStarts = data[0] % 12 + 1;
    settings.FillInAutoItems = (data[0] & 0x10) != 0;
    const qsizetype blockSize = 1 + data[1] % 128;
    const QByteArray input(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QString failure = documentRoundTripFailure(input, settings, blockSize);
    if (!failure.isEmpty()) {
        std::fputs(failure.toUtf8().constData(), stderr);
        std::abort();
    }
    return 0;
}

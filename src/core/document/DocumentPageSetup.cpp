/*
 * Reads and stores the page setup of each tab as bytes, with one switch choosing the member for
 * readers and the writer alike.
 */
#include "core/document/Document.h"
#include "core/document/PageSetupText.h"

namespace {

// Properties is deduced as const or not from the caller, so the returned reference is read-only
// for pageSetupFor() and assignable in setPageSetup().
template<typename Properties> auto &pageSetupOf(Properties &doc, DocumentTab tab)
{
    switch (tab) {
    case DocumentTab::Graph:
        return doc.pageSetupSettings_Graph;
    case DocumentTab::YearlySummary:
        return doc.pageSetupSettings_YrSum;
    case DocumentTab::ScheduledEntries:
        return doc.pageSetupSettings_AutoItem;
    case DocumentTab::Register:
        break;
    }
    // The Register tab leaves the switch and uses this general setup.
    return doc.pageSetupSettings;
}

} // namespace

const QByteArray &Document::pageSetupFor(DocumentTab tab) const
{
    return pageSetupOf(*this, tab);
}

std::optional<QPageLayout> Document::pageLayoutFor(DocumentTab tab) const
{
    return PageSetupText::fromBytes(pageSetupFor(tab));
}

void Document::setPageSetup(DocumentTab tab, const QPageLayout &layout)
{
    pageSetupOf(*this, tab) = PageSetupText::toBytes(layout);
    setUnsaved(true);
}

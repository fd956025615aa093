#pragma once

// Keeps the large blocks of a document (its entries, the file's bytes) in the
// process's heap once they are freed, so that the next open reuses them. By
// default the C library maps each such block afresh and gives freed heap back
// to the system, so every open faults its memory in again page by page,
// which costs an open of 100,000 entries about a third of its time. The peak
// memory is the same; what an open frees stays the process's.
//
// Also has SQLite take page-cache memory page by page as it needs it: by
// default each cache, and every temporary table a statement makes has one,
// first takes and touches about 87 KB, which made a few statements cost more
// than the rest of opening a small document. Takes effect only when called
// before the first database is opened.
void tuneMemoryUse();

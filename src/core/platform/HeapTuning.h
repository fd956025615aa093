#pragma once

// Keeps the large blocks of a document (its entries, the file's bytes) in the
// process's heap once they are freed, so that the next open reuses them. By
// default the C library maps each such block afresh and gives freed heap back
// to the system, so every open faults its memory in again page by page,
// which costs an open of 100,000 entries about a third of its time. The peak
// memory is the same; what an open frees stays the process's.
void keepLargeBlocksInHeap();

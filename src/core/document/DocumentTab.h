#pragma once

// The four tabs of a document window, in the order the window shows them.
enum class DocumentTab { Register, Graph, YearlySummary, ScheduledEntries };

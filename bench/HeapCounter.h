#pragma once

// Counts the bytes the process holds on the heap, for the memory figures of the benchmarks.
// Every malloc-family call of the benchmark program passes through it.
namespace Quibblix::Bench {

long long HeapInUse();
long long HeapPeak();
// Starts a new peak from the bytes in use now.
void ResetHeapPeak();

} // namespace Quibblix::Bench

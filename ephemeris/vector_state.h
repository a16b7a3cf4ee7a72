// The state of the processor's vector registers around calls into ERFA.
// Standard C++ only (a compiler built-in and one instruction).
#pragma once

namespace orvalen {

// Code built for AVX that leaves the upper halves of the vector registers in
// use (Qt's vectorised string, memory and drawing routines, in the same
// thread) makes ERFA's plain SSE code run several times slower on many x86
// processors: every instruction then waits on the stale upper halves.
// Clearing them (vzeroupper) gives ERFA its own speed back. Measured: a
// century of events 7 s instead of 0.9 s after Qt had run; one sky table
// 0.95 ms instead of 0.13 ms after the window had painted. Call it before
// a burst of ERFA work that Qt code may have preceded in the same thread;
// it costs about a cycle, and does nothing where there is no AVX.
inline void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool Avx = __builtin_cpu_supports("avx");
  if (Avx) asm volatile("vzeroupper");
#endif
}

}  // namespace orvalen

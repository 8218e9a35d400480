#pragma once

namespace zorek {

// Gives the memory the program has let go of back to the system: after the open
// and the windows' lists, whose walks let go of the buffers they outgrew, so that
// it does not stay in the resident memory for the run.
void ReturnFreedMemory();

// Set before any thread starts: memory freed on the worker threads that gather
// the lists goes back as it is freed. Left to itself, the C library raises its
// thresholds after the first large buffer is freed, and then keeps what those
// threads had at the top of their own heaps, which no trim reaches: 125 MB at a
// million matches of 180,000 players.
void KeepFreedMemoryReturnable();

} // namespace zorek

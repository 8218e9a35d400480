#pragma once

namespace zorek {

// Gives the memory the program has let go of back to the system: after the open
// and the windows' lists, whose walks let go of the buffers they outgrew, so that
// it does not stay in the resident memory for the run.
void ReturnFreedMemory();

} // namespace zorek

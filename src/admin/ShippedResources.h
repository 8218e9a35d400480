#pragma once

namespace zorek {

// Makes the files built into the program (the demo matches, the shipped pages)
// readable under ":/"; a static library's resources need this once.
void InitShippedResources();

} // namespace zorek

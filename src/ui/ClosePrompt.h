#pragma once

namespace zorek {

// A window holding work not yet stored: before it (or the program) closes, it
// asks the operator whether to let the work go.
class ClosePrompt
{
public:
    virtual ~ClosePrompt() = default;
    // True when the window may close: nothing unstored, or the operator agreed.
    virtual bool mayClose() = 0;
};

} // namespace zorek

#pragma once

namespace zorek {

// Where XDG_RUNTIME_DIR is unset (under xvfb-run, in a service, over su), Qt
// falls back to a folder of its own and says so on standard error at every start.
// This gives the program a private runtime folder of the user's instead, before
// the toolkit starts: /tmp/zorek-runtime-UID, made with mode 0700, and used only
// when it is a real folder the user owns with no access for others. Otherwise
// nothing changes and Qt's own fallback (and its warning) stands.
void ProvideRuntimeFolder();

} // namespace zorek

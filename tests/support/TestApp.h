#pragma once

#include "Recorders.h"
#include "TestDatabase.h"
#include "ui/AppContext.h"

namespace zorek::testing {

// An application context over a test folder, with recorders for every service.
struct TestApp
{
    explicit TestApp(const TestFolder& folder);

    RecordingMessages messages;
    RecordingModal modal;
    RecordingDesktop desktop;
    AppContext context;
};

} // namespace zorek::testing

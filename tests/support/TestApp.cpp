#include "TestApp.h"

namespace zorek::testing {

TestApp::TestApp(const TestFolder& folder)
    : context(folder.path(), Settings {}, { messages, modal, desktop })
{
    context.schedule = StartupSchedule { 10, { 10, 10, 10 } };
}

} // namespace zorek::testing

#include "QueryWindows.h"

#include "Form1.h"
#include "Form2.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterQueryWindows(AppContext& context)
{
    auto form2State = std::make_shared<Form2State>();
    context.windows().add(QStringLiteral("Form2"), WindowRegistry::Placement::TopLevel,
        [&context, form2State] { return new Form2(context, *form2State); });
    auto form1State = std::make_shared<Form1State>();
    context.windows().add(QStringLiteral("Form1"), WindowRegistry::Placement::Child,
        [&context, form1State] { return new Form1(context, *form1State); });
}

} // namespace zorek

#include "QueryWindows.h"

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
}

} // namespace zorek

#include "PlayerWindows.h"

#include "Form5.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterPlayerWindows(AppContext& context)
{
    auto form5State = std::make_shared<Form5State>();
    context.windows().add(QStringLiteral("Form5"), WindowRegistry::Placement::Child,
        [&context, form5State] { return new Form5(context, *form5State); });
}

} // namespace zorek

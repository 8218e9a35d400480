#include "MatchWindows.h"

#include "Form3.h"
#include "Form4.h"
#include "Frm1.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowRegistry.h"

#include <memory>

namespace zorek {

void RegisterMatchWindows(AppContext& context)
{
    // The windows' own values live as long as the registry, across loads.
    auto frm1State = std::make_shared<Frm1State>();
    context.windows().add(QStringLiteral("Frm1"), WindowRegistry::Placement::Child,
        [&context, frm1State] { return new Frm1(context, *frm1State); });
    auto form3State = std::make_shared<Form3State>();
    context.windows().add(QStringLiteral("Form3"), WindowRegistry::Placement::Child,
        [&context, form3State] { return new Form3(context, *form3State); });
    auto form4State = std::make_shared<Form4State>();
    context.windows().add(QStringLiteral("Form4"), WindowRegistry::Placement::TopLevel,
        [&context, form4State] { return new Form4(context, *form4State); });
}

} // namespace zorek

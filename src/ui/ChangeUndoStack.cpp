#include "ChangeUndoStack.h"

#include "AppContext.h"
#include "MessageService.h"
#include "store/ChangeUndo.h"
#include "store/FailureReason.h"
#include "store/StoreError.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

// One step: the change that made it and, while it is undone, the change that
// took it back. The stack only keeps the steps in order; taking a change back
// is done before the stack moves, so a take-back the file refuses leaves the
// stack where it was.
class StoredChange : public QUndoCommand
{
public:
    StoredChange(std::int64_t made, const QString& name)
        : QUndoCommand(name)
        , change(made)
    { }

    void undo() override { }
    void redo() override { }

    std::int64_t change; // the change that brought the file to this step
    std::int64_t undoneBy = 0; // while undone: the change that took it back
};

} // namespace

ChangeUndoStack::ChangeUndoStack(AppContext& context)
    : m_context(context)
    , m_stack(std::make_unique<QUndoStack>())
{ }

ChangeUndoStack::~ChangeUndoStack() = default;

ChangeUndoStack::Pending ChangeUndoStack::begin()
{
    return Pending(*this, mark());
}

void ChangeUndoStack::Pending::landed(const QString& name) const
{
    m_stack.noteChange(m_mark, name);
}

std::int64_t ChangeUndoStack::mark() const
{
    return m_context.hasSession() ? m_context.session().history().lastChange() : 0;
}

void ChangeUndoStack::noteChange(std::int64_t mark, const QString& name)
{
    if (!m_context.hasSession()) {
        return;
    }
    const std::int64_t change = m_context.session().history().lastChange();
    if (change == 0 || change == mark) {
        return;
    }
    m_stack->push(new StoredChange(change, name));
    // The windows that show rows read them again, the one that asked for a
    // correction among them.
    Q_EMIT recordChanged();
}

bool ChangeUndoStack::canUndo() const
{
    return m_stack->canUndo();
}

bool ChangeUndoStack::canRedo() const
{
    return m_stack->canRedo();
}

namespace {

// Takes the step's change back (undoing) or its take-back back (redoing); false,
// the operator told, when the file refuses and nothing was changed.
bool takeBack(AppContext& context, StoredChange& step, bool undoing)
{
    const QString what = undoing ? QStringLiteral("undone") : QStringLiteral("redone");
    try {
        if (undoing) {
            step.undoneBy = TakeBackChange(context.session(), step.change, what);
        } else {
            step.change = TakeBackChange(context.session(), step.undoneBy, what);
        }
    } catch (const StoreError& error) {
        context.messages().tell(QStringLiteral("It could not be ") + what + QStringLiteral(": ")
                + FailureReason(error) + QStringLiteral(". Nothing was changed."),
            kMessageTitle);
        return false;
    }
    return true;
}

} // namespace

void ChangeUndoStack::undo()
{
    step(true);
}

void ChangeUndoStack::redo()
{
    step(false);
}

void ChangeUndoStack::step(bool undoing)
{
    if (undoing ? !m_stack->canUndo() : !m_stack->canRedo()) {
        m_context.messages().tell(
            undoing ? QStringLiteral("Nothing to undo.") : QStringLiteral("Nothing to redo."),
            kMessageTitle);
        return;
    }
    // The stack hands out its steps read-only; the step's numbers are ours to keep.
    auto* step = const_cast<StoredChange*>(static_cast<const StoredChange*>(
        m_stack->command(undoing ? m_stack->index() - 1 : m_stack->index())));
    if (!takeBack(m_context, *step, undoing)) {
        return;
    }
    if (undoing) {
        m_stack->undo();
    } else {
        m_stack->redo();
    }
    Q_EMIT recordChanged();
    m_context.messages().tell(
        (undoing ? QStringLiteral("Undone: ") : QStringLiteral("Redone: ")) + step->text() + u'.',
        kMessageTitle);
}

void ChangeUndoStack::clear()
{
    m_stack->clear();
}

} // namespace zorek

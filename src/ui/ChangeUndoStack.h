#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QUndoStack;

namespace zorek {

class AppContext;

// The changes of this run that Edit > Undo takes back and Edit > Redo makes
// again, one step at a time: each a change of the history, taken back in one
// transaction of its own.
class ChangeUndoStack : public QObject
{
    Q_OBJECT

public:
    explicit ChangeUndoStack(AppContext& context);
    ~ChangeUndoStack() override;

    // A write about to be made, which becomes the step to undo once it landed.
    class Pending
    {
    public:
        // The write landed: its change becomes the step, named for the messages
        // ("the stored match INDIA v KENYA"). A write that changed nothing makes
        // no step.
        void landed(const QString& name) const;

    private:
        friend class ChangeUndoStack;
        Pending(ChangeUndoStack& stack, std::int64_t mark)
            : m_stack(stack)
            , m_mark(mark)
        { }
        ChangeUndoStack& m_stack;
        std::int64_t m_mark; // the history's last change before the write
    };
    // Called before the write.
    Pending begin();

    // With a message naming what was undone (or redone), or that there is nothing.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // The steps are of one session: they go when it closes.
    void clear();

Q_SIGNALS:
    // Rows changed under the windows (a write that made a step, an undo, a redo):
    // the lists and cards they show are to be read again.
    void recordChanged();

private:
    std::int64_t mark() const;
    void noteChange(std::int64_t mark, const QString& name);
    void step(bool undoing);

    AppContext& m_context;
    std::unique_ptr<QUndoStack> m_stack;
};

} // namespace zorek

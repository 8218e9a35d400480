#include "RecordReader.h"

#include "store/Session.h"
#include "store/Sqlite.h"

#include <QMetaObject>
#include <QPointer>

#include <sqlite3.h>

namespace zorek {

RecordReader::RecordReader(OpenReader openReader, QObject* parent)
    : QObject(parent)
    , m_open(std::move(openReader))
    , m_worker(new QObject)
    , m_columns(m_open)
{
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("RecordReader"));
    m_thread.start();
}

RecordReader::~RecordReader()
{
    interruptRunning();
    m_thread.quit();
    m_thread.wait();
    // The reader's session was opened on the thread; with the thread done it is
    // used by nobody and closes here.
    m_session.reset();
}

void RecordReader::interruptRunning()
{
    const std::lock_guard guard(m_running);
    if (m_runningOn != nullptr) {
        sqlite3_interrupt(m_runningOn->connection().handle());
    }
}

void RecordReader::cancel()
{
    ++m_generation;
    m_reading = false;
    interruptRunning();
}

void RecordReader::prepare()
{
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            try {
                if (!m_session) {
                    m_session = m_open();
                }
                {
                    const std::lock_guard guard(m_running);
                    m_runningOn = m_session.get();
                }
                m_columns.of(m_session->connection());
            } catch (const std::exception&) {
                // Met again, and told, by the next record.
            }
            const std::lock_guard guard(m_running);
            m_runningOn = nullptr;
        },
        Qt::QueuedConnection);
}

void RecordReader::read(
    const RecordChoice& choice, const RecordFilter& filter, Found found, Failed failed, Found first)
{
    cancel();
    const int generation = m_generation;
    m_reading = true;
    QPointer<RecordReader> self(this);
    // What comes back is delivered on the window's thread, unless the record was
    // given up since.
    const auto deliver = [self, generation](std::function<void()> step, bool done = true) {
        QMetaObject::invokeMethod(
            self,
            [self, generation, step = std::move(step), done] {
                if (self != nullptr && self->m_generation == generation) {
                    self->m_reading = !done;
                    step();
                }
            },
            Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        m_worker,
        [this, generation, choice, filter, found = std::move(found), failed = std::move(failed),
            first = std::move(first), deliver] {
            if (generation != m_generation) {
                return; // given up before it began
            }
            try {
                if (!m_session) {
                    m_session = m_open();
                }
                {
                    const std::lock_guard guard(m_running);
                    m_runningOn = m_session.get();
                }
                // The head first, where the figures in memory make it in a moment
                // and the record may be long.
                const bool inMemory
                    = choice.players || RecordColumns::HoldsTeamRecord(*choice.teams, filter);
                if (first && inMemory && (filter.limit == 0 || filter.limit > kFirstRows)
                    && m_columns.of(m_session->connection()).fits()) {
                    RecordFilter head = filter;
                    head.limit = kFirstRows;
                    std::vector<RecordRow> rows
                        = RecordOf(m_session->connection(), choice, head, m_columns);
                    if (rows.size() == static_cast<std::size_t>(kFirstRows)
                        && generation == m_generation) {
                        deliver(
                            [first, rows = std::move(rows)]() mutable { first(std::move(rows)); },
                            false);
                    }
                }
                std::vector<RecordRow> rows
                    = RecordOf(m_session->connection(), choice, filter, m_columns);
                {
                    const std::lock_guard guard(m_running);
                    m_runningOn = nullptr;
                }
                deliver([found, rows = std::move(rows)]() mutable { found(std::move(rows)); });
            } catch (const StoreError& error) {
                {
                    const std::lock_guard guard(m_running);
                    m_runningOn = nullptr;
                }
                deliver([failed, error] { failed(error); });
            } catch (const std::exception& error) {
                {
                    const std::lock_guard guard(m_running);
                    m_runningOn = nullptr;
                }
                const StoreError unexpected(StoreError::Kind::Io, error.what());
                deliver([failed, unexpected] { failed(unexpected); });
            }
        },
        Qt::QueuedConnection);
}

} // namespace zorek

#pragma once

#include "queries/RecordColumns.h"
#include "queries/Records.h"
#include "store/StoreError.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zorek {

class Session;

// Reads records off the window's thread, on a reader's connection of its own
// (opened when first needed and kept), so that the window stays responsive and
// repaints while a record over a large file runs. One record at a time: a new
// one gives up the one still running, and so does cancel(). What is found, or
// why not, comes back on the window's thread; a given-up record says nothing.
class RecordReader : public QObject
{
    Q_OBJECT

public:
    // openReader() opens the file as a reader; it runs on the reader's thread.
    using OpenReader = std::function<std::unique_ptr<Session>()>;
    using Found = std::function<void(std::vector<RecordRow> rows)>;
    using Failed = std::function<void(const StoreError& error)>;

    RecordReader(OpenReader openReader, QObject* parent);
    ~RecordReader() override;

    // first, where given, has the record's first rows while the rest are
    // still made: a long record (the highest innings of a large file, a million
    // rows and more) shows its head at once.
    void read(const RecordChoice& choice, const RecordFilter& filter, Found found, Failed failed,
        Found first = {});
    static constexpr int kFirstRows = 100;
    void cancel();
    // Opens the reader and reads the figures into memory ahead of the first
    // record, while the operator chooses it. A failure here says nothing: the
    // record asked for next meets it again, and tells it.
    void prepare();
    bool reading() const { return m_reading; }

private:
    void interruptRunning();

    OpenReader m_open;
    QThread m_thread;
    QObject* m_worker; // lives on m_thread
    std::unique_ptr<Session> m_session; // used on m_thread only
    // The figures in memory, read on m_thread with the first record that takes
    // them and again after a write; their tables side by side, on readers of
    // their own.
    CurrentRecordColumns m_columns;
    // The connection a record runs on, for cancel() to interrupt from the
    // window's thread.
    std::mutex m_running;
    Session* m_runningOn = nullptr;
    // The latest record asked for: a record of an earlier one is given up.
    std::atomic<int> m_generation = 0;
    bool m_reading = false;
};

} // namespace zorek

#include "LoginThrottle.h"

#include "store/OpenTable.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zorek {

namespace {

constexpr int kFreeTries = 3;
constexpr std::chrono::milliseconds kStep { 2000 };
// Beyond any count a person types: the wait stays a number of milliseconds.
constexpr int kLargestCount = 1000000;

int storedFailures(const OpenTable& login)
{
    const auto count
        = text::StrictNumber(login.text(login.column(u"Failures")), QLocale::c()).value_or(0);
    if (!std::isfinite(count) || count < 0) {
        return 0;
    }
    return static_cast<int>(std::min<double>(count, kLargestCount));
}

} // namespace

std::chrono::milliseconds WaitAfterFailures(int failures)
{
    return failures < kFreeTries ? std::chrono::milliseconds(0)
                                 : kStep * (std::min(failures, kLargestCount) - kFreeTries + 1);
}

std::chrono::milliseconds RemainingLoginWait(OpenTable& login, const QDateTime& now)
{
    login.moveFirst();
    if (login.eof()) {
        return std::chrono::milliseconds(0);
    }
    const std::chrono::milliseconds wait = WaitAfterFailures(storedFailures(login));
    const QDateTime last
        = QDateTime::fromString(login.text(login.column(u"LastFailure")), Qt::ISODate);
    if (wait.count() == 0 || !last.isValid()) {
        return std::chrono::milliseconds(0);
    }
    // A clock set back does not make the wait longer than it was.
    const qint64 passed = std::max<qint64>(0, last.msecsTo(now));
    return std::chrono::milliseconds(std::max<qint64>(0, wait.count() - passed));
}

FailedLogin RecordFailedLogin(OpenTable& login, const QDateTime& now, int runFailures)
{
    login.moveFirst();
    if (login.eof()) {
        const int failures = std::max(runFailures + 1, kFreeTries);
        return { WaitAfterFailures(failures), failures, true };
    }
    const int failures
        = std::min(std::max(storedFailures(login), std::max(runFailures, 0)) + 1, kLargestCount);
    try {
        login.update({ { login.column(u"Failures"), QString::number(failures) },
            { login.column(u"LastFailure"), now.toUTC().toString(Qt::ISODate) } });
    } catch (const StoreError&) {
        // Not kept: this run still counts it, and waits.
        return { WaitAfterFailures(failures), failures, false };
    }
    return { WaitAfterFailures(failures), failures, true };
}

void ClearFailedLogins(OpenTable& login)
{
    login.moveFirst();
    if (login.eof() || storedFailures(login) == 0) {
        return;
    }
    try {
        login.update({ { login.column(u"Failures"), QStringLiteral("0") },
            { login.column(u"LastFailure"), std::nullopt } });
    } catch (const StoreError&) {
        // The next wrong password starts from the old count; the login stands.
    }
}

} // namespace zorek

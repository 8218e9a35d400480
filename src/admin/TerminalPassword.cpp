#include "TerminalPassword.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace zorek {

namespace {

// The terminal as it was before echo was turned off, for the interrupt handler.
termios g_saved {};
volatile std::sig_atomic_t g_hidden = 0;

// Ctrl+C while the password is asked: the terminal gets its echo back before the
// program ends as it would have.
extern "C" void restoreAndEnd(int signal)
{
    if (g_hidden != 0) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

bool ErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

bool InputIsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

std::optional<QString> ReadHiddenLine(const QString& prompt)
{
    std::cerr << prompt.toStdString() << std::flush;
    const bool terminal = ::tcgetattr(STDIN_FILENO, &g_saved) == 0;
    using Handler = void (*)(int);
    Handler previousInterrupt = SIG_DFL;
    Handler previousTerminate = SIG_DFL;
    if (terminal) {
        previousInterrupt = std::signal(SIGINT, restoreAndEnd);
        previousTerminate = std::signal(SIGTERM, restoreAndEnd);
        termios hidden = g_saved;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        g_hidden = 1;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
        g_hidden = 0;
        std::signal(SIGINT, previousInterrupt);
        std::signal(SIGTERM, previousTerminate);
        std::cerr << '\n';
    }
    if (!read) {
        return std::nullopt;
    }
    return QString::fromStdString(line);
}

} // namespace zorek

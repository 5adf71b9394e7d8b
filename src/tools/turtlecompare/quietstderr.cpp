/*
 * Swaps file descriptor 2 itself for /dev/null and back, keeping the original in a duplicate.
 */
#include "quietstderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace turtlecompare {

QuietStderr::QuietStderr()
{
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0)
        return;
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_saved >= 0)
        ::dup2(null, STDERR_FILENO);
    ::close(null);
}

QuietStderr::~QuietStderr()
{
    if (m_saved < 0)
        return;
    // Flushed before the swap back, or text buffered meanwhile would reach the real stderr.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

} // namespace turtlecompare

#pragma once

#include <utility>

// One process-wide service that core code calls and the application (or a
// test) installs: a fallback that does nothing until something is installed.
// The installer keeps ownership; install(nullptr) goes back to the fallback.
// Prompter and ProgressDisplay each keep one of these.
template<typename Service> class InstalledService
{
public:
    explicit InstalledService(Service &fallback) : m_fallback(fallback) { }
    InstalledService(const InstalledService &) = delete;
    InstalledService &operator=(const InstalledService &) = delete;

    Service &current() const { return m_installed != nullptr ? *m_installed : m_fallback; }
    // Returns what was installed before (nullptr for the fallback).
    Service *install(Service *service) { return std::exchange(m_installed, service); }

private:
    Service &m_fallback;
    Service *m_installed = nullptr;
};

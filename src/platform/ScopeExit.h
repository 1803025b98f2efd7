// Undoes something when a scope is left, however it is left.
#pragma once

#include <exception>
#include <utility>

#include "Namespaces.h"

namespace QVPlatform
{
// An action that fails is not left to end the process: on the way out of a scope that ended well, its failure is the
// one that the caller hears of; while an exception unwinds, its own is dropped and the first goes on.
template <typename Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)), m_failures(std::uncaught_exceptions()) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() noexcept(false)
    {
        if (std::uncaught_exceptions() == m_failures)
        {
            m_action();
            return;
        }
        try
        {
            m_action();
        }
        catch (...)
        {
        }
    }

private:
    Action m_action;
    const int m_failures;
};

// Undoes something when a scope is left by an exception. It runs while the exception unwinds, and must not add a
// second failure to it: one of its own is dropped, and the first goes on to the caller.
template <typename Action>
class [[nodiscard]] ScopeFail
{
public:
    explicit ScopeFail(Action action) : m_action(std::move(action)), m_failures(std::uncaught_exceptions()) {}
    ScopeFail(const ScopeFail&) = delete;
    ScopeFail& operator=(const ScopeFail&) = delete;
    ~ScopeFail()
    {
        if (std::uncaught_exceptions() == m_failures)
            return;
        try
        {
            m_action();
        }
        catch (...)
        {
        }
    }

private:
    Action m_action;
    const int m_failures;
};

// Gives a variable another value until the end of the scope.
template <typename T>
class [[nodiscard]] ScopedValue
{
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value)))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};
}

// Failures as exceptions. They are thrown anywhere inside and caught once, at the boundary to the host or the system.
#pragma once

#include <exception>
#include <string>

#include "platform/Win32.h"

namespace QVPlatform
{
// A failure with the status code for a host and, when there is one, a sentence for the user.
class HResultError : public std::exception
{
public:
    explicit HResultError(HRESULT code, std::wstring message = {}) : m_code(code), m_message(std::move(message)) {}

    HRESULT Code() const { return m_code; }
    const std::wstring& Message() const { return m_message; }
    const char* what() const noexcept override { return "failure HRESULT"; }

private:
    HRESULT m_code;
    std::wstring m_message;
};

inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        throw HResultError(result);
}

[[noreturn]] inline void ThrowLastError()
{
    const DWORD error = GetLastError();
    throw HResultError(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error));
}
}

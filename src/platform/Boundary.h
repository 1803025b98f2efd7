// The two places where an exception stops: a COM method turns it into an HRESULT, a window procedure shows it.
#pragma once

#include <string>
#include <type_traits>

#include "platform/com/HResult.h"

namespace QVPlatform
{
// These four are for use inside a catch block.
// The exception's own sentence or, when it has none, the system's text for its status code.
std::wstring DescribeCurrentException();
// Answers the exception's status code and leaves its sentence as the thread's error information.
HRESULT ReportCurrentException() noexcept;
void ShowCurrentException() noexcept;
// Whether the exception says that memory ran out.
bool IsOutOfMemory() noexcept;

// Replaces the plain message box of ShowCurrentException, which null brings back. Answers the presenter before.
using FailurePresenter = void (*)(const std::wstring& message);
FailurePresenter SetFailurePresenter(FailurePresenter presenter);

// Runs the body of a COM method. A body that returns nothing answers S_OK.
template <typename Body>
HRESULT ComBoundary(Body&& body) noexcept
{
    try
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>)
            return body(), S_OK;
        else
            return body();
    }
    catch (...)
    {
        return ReportCurrentException();
    }
}

// Runs the body of a window procedure or of another callback of the system. Answers whether it ran to its end.
template <typename Body>
bool UiBoundary(Body&& body) noexcept
{
    try
    {
        body();
        return true;
    }
    catch (...)
    {
        ShowCurrentException();
        return false;
    }
}

// Runs the paint of a window. One that runs out of memory leaves the window as far as it was drawn until it is next
// invalidated, and says nothing: a message box would stand in front of whatever the user is being asked, and come
// back with every paint. Any other failure is shown.
template <typename Body>
void PaintBoundary(HWND window, Body&& body) noexcept
{
    try
    {
        body();
    }
    catch (...)
    {
        ValidateRect(window, nullptr);
        if (!IsOutOfMemory())
            ShowCurrentException();
    }
}

// Checks a pointer that the caller must give.
template <typename T>
T& InParam(T* pointer)
{
    if (!pointer)
        throw HResultError(E_POINTER);
    return *pointer;
}

// Checks and clears an out-parameter.
template <typename T>
T& OutParam(T* place)
{
    return InParam(place) = T{};
}

// The whole of a COM method with one result: `return ComAnswer(result, [&] { return ...; });`
template <typename T, typename Body>
HRESULT ComAnswer(T* place, Body&& body) noexcept
{
    return ComBoundary([&] {
        T& result = OutParam(place);
        result = body();
    });
}
}

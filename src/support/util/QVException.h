// The failure that has something to tell the user: a refused property value, an unreadable file, a bad data source;
// and the user's own no to a question about a change.
#pragma once

#include "platform/com/HResult.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
class CQVException : public HResultError
{
public:
    explicit CQVException(std::wstring message) : HResultError(E_FAIL, std::move(message)) {}
    explicit CQVException(UINT stringId) : CQVException(LoadResString(stringId)) {}
    CQVException(UINT stringId, std::wstring_view detail)
        : CQVException(FormatResString(stringId, std::wstring(detail)))
    {
    }
};

// The user declined a change when asked. Nothing has changed, and there is nothing more to say.
class CChangeDeclined : public std::exception
{
public:
    const char* what() const noexcept override { return "The change was declined."; }
};
}

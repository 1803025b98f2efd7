// Tests on the bytes of a barcode text that do not depend on the host's locale.
#pragma once

namespace ZERudov
{
constexpr bool IsDigitByte(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The byte as a number from 0 to 255, fit for indexing a table.
constexpr int ByteValue(char byte)
{
    return static_cast<unsigned char>(byte);
}
}

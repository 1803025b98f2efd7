// An edit field of a dialog that takes a decimal number.
#pragma once

#include "platform/window/Subclass.h"

namespace ZERudov
{
// Attach it to the field. The decimal sign is always the point.
class CNumericEdit final : public Subclass
{
public:
    CNumericEdit(int decimals, bool keepTrailingZeros) : Decimals(decimals), KeepTrailingZeros(keepTrailingZeros) {}

    int Decimals;
    bool KeepTrailingZeros;

    // The number with which the text begins; 0 when there is none.
    double GetValue() const;
    void SetValue(double value) const;

private:
    MessageResult OnMessage(const Message& message) override;
};
}

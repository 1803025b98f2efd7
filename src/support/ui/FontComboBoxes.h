// The toolbar's combo boxes for the name and the size of a font.
#pragma once

#include "support/ui/QVComboBox.h"

namespace ZERudov
{
// Applies what the user has chosen in the two combos. It must outlive them.
class CqvFontUIHelper
{
public:
    virtual ~CqvFontUIHelper() = default;

    virtual void SetFontName(const std::wstring& name) = 0;
    virtual void SetFontSize(double points) = 0;
};

// Lists the installed fonts and accepts no other.
class CqvFontNameComboBox : public CQVComboBox
{
public:
    void Create(CqvFontUIHelper& owner, HWND parent);

private:
    void OnSelChanged() override;
    void OnReturnKey() override;

    CqvFontUIHelper* m_owner = nullptr;
};

// Lists the usual sizes, and accepts any typed size above one point.
class CqvFontSizeComboBox : public CQVComboBox
{
public:
    void Create(CqvFontUIHelper& owner, HWND parent);

    // Shows the first item of that size, or else the number. The owner is not told.
    void SelectSize(double points);

private:
    void OnSelChanged() override;
    void OnReturnKey() override;
    void ApplyText();

    CqvFontUIHelper* m_owner = nullptr;
};
}

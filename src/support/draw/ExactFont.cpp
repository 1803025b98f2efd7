// The fonts behind CreateOleFont. The system's OLE font answers with the face, size and character set that the font
// mapper chose, so a template would lose every font that this machine lacks. Ours answers what it was given, and asks
// a system font only for handles and metrics.
#include "platform/Boundary.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComObject.h"
#include "support/draw/Geometry.h"
#include "support/draw/OleFont.h"

namespace ZERudov
{
namespace
{
// Answers font properties from its own description and borrows handles and metrics from a system
// font made on first use. The getters read through Answer and the setters write through Change,
// which also drops the system font, so that the next forwarded call builds one from the new
// values. Forward passes the remaining calls to that font through System. The calls run inside
// ComAnswer or ComBoundary, so the work behind them may throw.
class ExactFont final : public ComObject<IFont>
{
public:
    explicit ExactFont(FontDescription description) : m_font(std::move(description)) {}

    STDMETHODIMP get_Name(BSTR* name) override
    {
        // Detach gives the string up to the caller, who has to free it.
        return ComAnswer(name, [&] { return Bstr(m_font.Name).Detach(); });
    }
    STDMETHODIMP get_Size(CY* size) override { return Answer(size, Size()); }
    // Bold is derived from the weight and not stored. Setting it writes one of two fixed weights,
    // so a weight in between is lost.
    STDMETHODIMP get_Bold(BOOL* bold) override { return Answer(bold, m_font.Weight > kBoldThreshold); }
    STDMETHODIMP get_Italic(BOOL* italic) override { return Answer(italic, m_font.Italic); }
    STDMETHODIMP get_Underline(BOOL* underline) override { return Answer(underline, m_font.Underline); }
    STDMETHODIMP get_Strikethrough(BOOL* struck) override { return Answer(struck, m_font.Strikethrough); }
    STDMETHODIMP get_Weight(SHORT* weight) override { return Answer(weight, m_font.Weight); }
    STDMETHODIMP get_Charset(SHORT* charset) override { return Answer(charset, m_font.Charset); }

    STDMETHODIMP put_Name(BSTR name) override { return Change(m_font.Name, ViewOf(name)); }
    STDMETHODIMP put_Size(CY size) override { return Change(m_font.Points, size.int64 / kFontSizeUnitsPerPoint); }
    STDMETHODIMP put_Bold(BOOL bold) override { return Change(m_font.Weight, bold ? FW_BOLD : FW_NORMAL); }
    STDMETHODIMP put_Italic(BOOL italic) override { return Change(m_font.Italic, italic); }
    STDMETHODIMP put_Underline(BOOL underline) override { return Change(m_font.Underline, underline); }
    STDMETHODIMP put_Strikethrough(BOOL struck) override { return Change(m_font.Strikethrough, struck); }
    STDMETHODIMP put_Weight(SHORT weight) override { return Change(m_font.Weight, weight); }
    STDMETHODIMP put_Charset(SHORT charset) override { return Change(m_font.Charset, charset); }

    STDMETHODIMP Clone(IFont** copy) override
    {
        // The copy takes the description alone and makes its own system font when it needs one, so
        // later changes to either font do not touch the other.
        return ComAnswer(copy, [&] { return CreateOleFont(m_font).Detach(); });
    }
    STDMETHODIMP IsEqual(IFont* other) override
    {
        return ComBoundary([&] { return IsSameFont(this, other) ? S_OK : S_FALSE; });
    }

    // A handle belongs to the system font that gave it. After a put method the next call answers
    // from a new system font, so callers should ask again and not keep the old handle.
    STDMETHODIMP get_hFont(HFONT* handle) override { return Forward(&IFont::get_hFont, handle); }
    STDMETHODIMP AddRefHfont(HFONT handle) override { return Forward(&IFont::AddRefHfont, handle); }
    STDMETHODIMP ReleaseHfont(HFONT handle) override { return Forward(&IFont::ReleaseHfont, handle); }
    STDMETHODIMP QueryTextMetrics(TEXTMETRICOLE* metrics) override
    {
        return Forward(&IFont::QueryTextMetrics, metrics);
    }
    STDMETHODIMP SetRatio(LONG logical, LONG hiMetric) override { return Forward(&IFont::SetRatio, logical, hiMetric); }
    STDMETHODIMP SetHdc(HDC dc) override { return Forward(&IFont::SetHdc, dc); }

private:
    // A CY counts ten-thousandths, so 8.25 points are passed as 82500. Fractions of a point
    // survive this way.
    CY Size() const { return {.int64 = RoundToInt(m_font.Points * kFontSizeUnitsPerPoint)}; }

    template <typename Result, typename Value>
    static HRESULT Answer(Result* place, Value value)
    {
        // The cast fits the stored value to the type that the interface asks for, such as a bool
        // to a BOOL.
        return ComAnswer(place, [&] { return static_cast<Result>(value); });
    }

    template <typename Field, typename Value>
    HRESULT Change(Field& field, Value value)
    {
        // Dropping the font comes before the assignment, so even when that throws, no system font
        // is left that differs from the description.
        m_system.Reset();
        return ComBoundary([&] { field = value; });
    }

    template <typename Method, typename... Arguments>
    HRESULT Forward(Method method, Arguments... arguments)
    {
        // System is called inside the boundary because creating the font can throw; the caller
        // then gets a result code.
        return ComBoundary([&] { return (System().*method)(arguments...); });
    }

    IFont& System()
    {
        if (!m_system)
        {
            // The request borrows the name from the description for the length of the call only.
            // The size goes through Size, so the system font is asked for the same value that
            // get_Size answers.
            FONTDESC request{.cbSizeofstruct = sizeof(FONTDESC),
                             .lpstrName = m_font.Name.data(),
                             .cySize = Size(),
                             .sWeight = static_cast<SHORT>(m_font.Weight),
                             .sCharset = static_cast<SHORT>(m_font.Charset),
                             .fItalic = m_font.Italic,
                             .fUnderline = m_font.Underline,
                             .fStrikethrough = m_font.Strikethrough};
            // On failure m_system stays null, and the next forwarded call tries again.
            ThrowIfFailed(OleCreateFontIndirect(&request, IID_PPV_ARGS(m_system.GetAddressOf())));
        }
        return *m_system.Get();
    }

    FontDescription m_font;
    // Null until a handle or metric is first asked for, and again after each change.
    ComPtr<IFont> m_system;
};
}

// The object keeps its own copy of the description, so the caller's need not outlive the call.
ComPtr<IFont> CreateOleFont(const FontDescription& description)
{
    return MakeCom<ExactFont>(description).Get();
}
}

// What the three format dialogs share: an edit for the format's text, and lists of presets to choose it from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ui/QVDialog.h"

namespace QVDesign
{
class CPresetFormatDlg : public CQVDialog
{
public:
    // The edited format; none when the user cancels.
    std::optional<std::wstring> Run();

protected:
    struct PresetKind
    {
        std::wstring Name;
        std::vector<std::wstring> Presets;
    };

    using CQVDialog::CQVDialog;

    // Lists the first kind's presets and shows the format. A dialog with one kind has no list of kinds.
    void InitFormat(std::vector<PresetKind> kinds);

    virtual std::wstring GetFormatText() const = 0;
    virtual void Parse(const std::wstring& text) = 0;
    // Brings everything but the format's edit in line with the format.
    virtual void ShowFormat() = 0;

    void WriteFormatText();
    // Runs the handler when the user has changed the edit, but not when the dialog has.
    void OnTyped(int editId, std::function<void()> handler);
    void WriteItem(int editId, const std::wstring& text);

private:
    void ListPresets(int kind);

    std::vector<PresetKind> m_kinds;
    bool m_writing = false;
};
}

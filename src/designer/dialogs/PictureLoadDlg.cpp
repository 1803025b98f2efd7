// The picture dialog: previews one picture, loads another, clears it or saves it to a file.
#include "designer/dialogs/PictureFiles.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
namespace
{
class CPictureLoadDlg final : public CQVDialog
{
public:
    CPictureLoadDlg(const DesignSite& designer, const EnginePicture& picture)
        : CQVDialog(IDD_PICTURE_LOAD, IDS_PICTURE_CAPTION), Picture(picture), m_designer(designer)
    {
    }

    EnginePicture Picture;
    bool Modified = false;

private:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

    void SetPicture(const EnginePicture& picture);
    void UpdateInformation() const;

    const DesignSite& m_designer;
};

void CPictureLoadDlg::OnInitDialog()
{
    SetLabels({{IDC_PICTURE_LOAD, IDS_LOAD_BUTTON},
               {IDC_PICTURE_CLEAR, IDS_CLEAR_BUTTON},
               {IDC_PICTURE_SAVE_AS, IDS_SAVE_AS_BUTTON},
               {IDC_PICTURE_TYPE_LABEL, IDS_TYPE_LABEL},
               {IDC_PICTURE_SIZE_LABEL, IDS_PICTURE_SIZE_LABEL}});
    UpdateInformation();

    OnClick(IDC_PICTURE_LOAD, [this] {
        if (const auto picture = LoadChosenPicture(m_designer))
            SetPicture(*picture);
    });
    OnClick(IDC_PICTURE_CLEAR, [this] {
        if (Picture)
            SetPicture({});
    });
    OnClick(IDC_PICTURE_SAVE_AS, [this] { SavePictureAs(Picture, m_designer); });
}

MessageResult CPictureLoadDlg::OnMessage(const Message& message)
{
    if (message.Id != WM_DRAWITEM)
        return {};
    DrawPicturePreview(message.As<DRAWITEMSTRUCT>(), Picture, QVBackStyle::Normal);
    return TRUE;
}

void CPictureLoadDlg::SetPicture(const EnginePicture& picture)
{
    Picture = picture;
    Modified = true;
    UpdateInformation();
}

void CPictureLoadDlg::UpdateInformation() const
{
    const bool hasSize = HasSize(Picture);
    SetItemText(IDC_PICTURE_SIZE, hasSize ? FormatText(L"%d * %d", Picture.Size().cx, Picture.Size().cy) : L"");
    SetItemText(IDC_PICTURE_TYPE, Picture ? GetPictureTypeName(Picture.Type()) : L"");
    EnableItem(IDC_PICTURE_SAVE_AS, hasSize);
    Item(IDC_PICTURE_PREVIEW).Invalidate();
}
}

std::optional<EnginePicture> EditPictureInDialog(DesignSite& designer, const EnginePicture& picture)
{
    const DesignerLock lock(designer);
    CPictureLoadDlg dialog(designer, picture);
    return dialog.DoModal() == IDOK && dialog.Modified ? std::optional(dialog.Picture) : std::nullopt;
}
}

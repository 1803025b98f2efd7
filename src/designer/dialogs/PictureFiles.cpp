// Choosing, saving and previewing pictures.
#include "designer/dialogs/PictureFiles.h"

#include <commdlg.h>

#include "data/fetch/ByteTransfer.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "model/core/PictureLoading.h"
#include "resources/strings/Common.h"
#include "support/draw/Pictures.h"
#include "support/ui/CenterFileDialog.h"
#include "support/util/MessageBoxes.h"
#include "support/util/QVException.h"

namespace QVDesign
{
std::wstring GetPictureTypeName(PictureType type)
{
    switch (type)
    {
    case PictureType::Bmp: return L"bmp";
    case PictureType::Gif: return L"gif";
    case PictureType::Jpeg: return L"jpg";
    case PictureType::Png: return L"png";
    case PictureType::Icon: return L"ico";
    case PictureType::Tiff: return L"tif";
    case PictureType::Wmf: return L"wmf";
    case PictureType::Emf: return L"emf";
    default: return {};
    }
}

bool HasSize(const EnginePicture& picture)
{
    const SIZE size = picture ? picture.Size() : SIZE{};
    return size.cx >= 1 && size.cy >= 1;
}

std::optional<std::wstring> ChoosePictureFile()
{
    std::wstring filter = FormatText(L"%s(*.bmp,*.jpg,*.jpeg,*.png,*.gif,*.ico,*.emf,*.wmf)\t"
                                     L"*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico;*.emf;*.wmf\t"
                                     L"%s(*.bmp,*.jpg,*.jpeg,*.png,*.gif,*.ico)\t*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico\t"
                                     L"%s(*.emf,*.wmf)\t*.emf;*.wmf\t",
                                     LoadResString(IDS_ALL_PICTURE_FILES), LoadResString(IDS_BMP_FILES),
                                     LoadResString(IDS_METAFILE_FILES));
    ReplaceTabsWithNuls(filter);
    const std::wstring path =
        CCenterFileDialog(FileDialogKind::Open, filter, {}, OFN_HIDEREADONLY | OFN_NOCHANGEDIR).DoModal().Path;
    return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<EnginePicture> LoadChosenPicture(const DesignSite& designer)
{
    const auto path = ChoosePictureFile();
    if (!path)
        return std::nullopt;
    try
    {
        return LoadPictureOrRefuse(designer, *path);
    }
    catch (const CQVException& refusal)
    {
        ShowMessage(refusal.Message(), MB_ICONEXCLAMATION);
        return std::nullopt;
    }
}

void SavePictureAs(const EnginePicture& picture, const DesignSite& designer)
{
    const std::wstring extension = GetPictureTypeName(picture.Type());
    const std::wstring path = ShowSaveFileDialog({}, extension, L'.' + extension);
    if (path.empty())
        return;
    const std::vector<std::byte> bytes = picture.Bytes();
    SaveBytesToUrlOrFile(&DesignerWindowOf(designer).ControlObject(), path,
                         {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void DrawPicturePreview(const DRAWITEMSTRUCT& item, const EnginePicture& picture, QVBackStyle backStyle)
{
    RECT inside = item.rcItem;
    DrawEdge(item.hDC, &inside, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
    DrawPictureOnDC(item.hDC, picture, inside, {.SizeMode = QVSizeMode::EnsureFullView, .BackStyle = backStyle});
}
}

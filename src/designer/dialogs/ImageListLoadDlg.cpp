// The image collection dialog: edits the numbered pictures of a report.
#include "designer/dialogs/PictureFiles.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectMementos.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Edits a copy of the pictures in an image list and stores it as one undo step once the user
// confirms a change. The index selected in the list box is also the index into the copied vector,
// so each operation must keep the number of entries and of pictures equal. After a selection
// changes, UpdateInformation refreshes the description, the save button and the preview, which is
// then drawn through OnMessage. EditImageListInDialog writes the copy back, and does so only after
// a modified dialog ends with OK.
std::wstring Describe(const EnginePicture& picture)
{
    if (!HasSize(picture))
        return LoadResString(IDS_PICTURE_UNKNOWN);
    const SIZE size = picture.Size();
    return FormatText(L"%s %d*%d %s %s", LoadResString(IDS_PICTURE_SIZE_LABEL), size.cx, size.cy,
                      LoadResString(IDS_TYPE_LABEL), GetPictureTypeName(picture.Type()));
}

void DrawListItem(const DRAWITEMSTRUCT& item)
{
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    RECT rect = item.rcItem;
    FillRect(item.hDC, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring text = ListBoxRef(item.hwndItem).ItemText(static_cast<int>(item.itemID));
    DrawTextW(item.hDC, text.c_str(), -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

// The list shows only the numbers 1 to n; the pictures move beneath them.
class CImageListLoadDlg final : public CQVDialog
{
public:
    // Copies the pictures, so that cancelling simply drops the edits.
    explicit CImageListLoadDlg(const CDSImageList& images)
        : CQVDialog(IDD_IMAGE_LIST_LOAD, IDS_IMAGE_LIST_CAPTION), Pictures(images.Images), m_designer(images.Designer())
    {
    }

    std::vector<EnginePicture> Pictures;
    // Set by each add, remove and move and not reset, so moving a picture up and back down still
    // counts as a change.
    bool Modified = false;

private:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

    ListBoxRef Numbers() const { return List(IDC_IMAGES_LIST); }
    // Appends the next number, 4 to a list of three, and returns its index, which OnAdd goes on to
    // select.
    int AddNumber() const { return Numbers().Add(std::to_wstring(Numbers().Count() + 1)); }
    // Null without a selection.
    EnginePicture SelectedPicture() const;
    void SelectPicture(int index) const;
    void UpdateInformation() const;
    void OnAdd();
    void OnRemove();
    void OnMove(int step);

    const DesignSite& m_designer;
};

void CImageListLoadDlg::OnInitDialog()
{
    SetLabels({{IDC_IMAGES_LIST_LABEL, IDS_IMAGE_NUMBER_LABEL},
               {IDC_IMAGES_UP, IDS_MOVE_UP},
               {IDC_IMAGES_DOWN, IDS_MOVE_DOWN},
               {IDC_IMAGES_ADD, IDS_ADD},
               {IDC_IMAGES_REMOVE, IDS_REMOVE},
               {IDC_PICTURE_SAVE_AS, IDS_SAVE_AS_BUTTON}});
    for (size_t count = Pictures.size(); count > 0; --count)
        AddNumber();
    SelectPicture(0);

    OnCommand(IDC_IMAGES_LIST, LBN_SELCHANGE, [this] { UpdateInformation(); });
    OnClick(IDC_IMAGES_ADD, [this] { OnAdd(); });
    OnClick(IDC_IMAGES_REMOVE, [this] { OnRemove(); });
    OnClick(IDC_IMAGES_UP, [this] { OnMove(-1); });
    OnClick(IDC_IMAGES_DOWN, [this] { OnMove(1); });
    OnClick(IDC_PICTURE_SAVE_AS, [this] { SavePictureAs(SelectedPicture(), m_designer); });
}

MessageResult CImageListLoadDlg::OnMessage(const Message& message)
{
    if (message.Id != WM_DRAWITEM)
        return {};
    const auto& item = message.As<DRAWITEMSTRUCT>();
    // The list box and the preview both ask to be drawn through this message; whatever is not the
    // list is drawn as the preview.
    if (item.CtlID == IDC_IMAGES_LIST)
        DrawListItem(item);
    else
        DrawPicturePreview(item, SelectedPicture(), QVBackStyle::Transparent);
    return TRUE;
}

EnginePicture CImageListLoadDlg::SelectedPicture() const
{
    const int index = Numbers().Selection();
    return index == ListBoxRef::kNone ? EnginePicture() : Pictures[index];
}

void CImageListLoadDlg::SelectPicture(int index) const
{
    // An index past the end falls back to the last entry. For an empty list the result is -1, the
    // index with which a list box clears its selection.
    Numbers().Select(std::min(index, Numbers().Count() - 1));
    // Called directly, because a list box sends no LBN_SELCHANGE when code sets the selection.
    UpdateInformation();
}

void CImageListLoadDlg::UpdateInformation() const
{
    const EnginePicture picture = SelectedPicture();
    // No selection shows nothing, while a selected picture without a size is described as unknown.
    // SelectedPicture alone could not tell these apart.
    SetItemText(IDC_IMAGES_INFORMATION, Numbers().Selection() == ListBoxRef::kNone ? L"" : Describe(picture));
    EnableItem(IDC_PICTURE_SAVE_AS, HasSize(picture));
    Item(IDC_PICTURE_PREVIEW).Invalidate();
}

void CImageListLoadDlg::OnAdd()
{
    const auto picture = LoadChosenPicture(m_designer);
    if (!picture)
        return;
    Modified = true;
    // The picture goes in before its number is selected, since selecting reads Pictures at that
    // index.
    Pictures.push_back(*picture);
    SelectPicture(AddNumber());
}

void CImageListLoadDlg::OnRemove()
{
    const int index = Numbers().Selection();
    if (index == ListBoxRef::kNone)
        return;
    Modified = true;
    // The last number goes, whichever picture is removed. Removing the first of three leaves the
    // numbers 1 and 2, which now stand for the former second and third.
    Numbers().Remove(Numbers().Count() - 1);
    Pictures.erase(Pictures.begin() + index);
    // Selects the picture that moved into the gap, or the new last one if the end was removed.
    SelectPicture(index);
}

void CImageListLoadDlg::OnMove(int step)
{
    const int from = Numbers().Selection();
    const int to = from + step;
    // Moving the first picture up or the last one down does nothing, and does not count as a
    // change.
    if (from == ListBoxRef::kNone || to < 0 || to >= Numbers().Count())
        return;
    Modified = true;
    std::swap(Pictures[from], Pictures[to]);
    // The selection follows the picture to its new number, so the description and the preview
    // still fit and need no refresh.
    Numbers().Select(to);
}
}

void EditImageListInDialog(CDSImageList& images)
{
    const DesignerLock lock(images.Designer());
    // Tested again after the modal dialog, before anything is written to the list.
    const ObjectRef<CDSImageList> edited = &images;
    CImageListLoadDlg dialog(images);
    if (dialog.DoModal() != IDOK || !dialog.Modified || !edited)
        return;
    const UndoGroup step(images.History());
    // The memento must be pushed before the assignment, or it would record the new pictures and
    // undo would bring back nothing.
    PushPropertyMementoFlags(images, kRefreshRepaint);
    images.Images = std::move(dialog.Pictures);
    images.Invalidate();
    // Observers are told last, so that they read the new pictures.
    images.Design().NotifyObservers(kEventValuesChanged);
}
}

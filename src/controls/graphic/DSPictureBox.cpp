// The picture box and the sources of its picture.
#include "controls/graphic/DSPictureBox.h"

#include "model/controls/ContentEditing.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/PictureLoading.h"
#include "model/core/WholeStateScope.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/Pictures.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// Stands for an ImageIndex of 0 in an undo record that holds no picture, because the box keeps the one it has.
constexpr int kKeepPictureIndex = -1000;
}

ObjectType CDSPictureBox::GetType() const
{
    return {ClassId::PictureBox, ControlKindOf(QVControlType::PictureBox).Name, IDS_TYPE_PICTURE_BOX};
}

EnginePicture CDSPictureBox::GetShownPicture() const
{
    // An index other than 0 takes precedence over both the file and Picture. If it leads to no
    // picture, the result is null and the other sources are not tried.
    if (ImageIndex < 0)
        return Designer().HostReport().SystemPicture(ImageIndex);
    if (ImageIndex > 0)
        return Report().ImageList.FindByNumber(ImageIndex);
    return m_filePicture ? m_filePicture : Picture;
}

void CDSPictureBox::SetImageFile(const std::wstring& file)
{
    EnginePicture picture = file.empty() ? EnginePicture() : LoadPictureOrRefuse(Designer(), file);
    std::wstring name(file);
    // The members change only after the picture has been loaded and the name copied, the steps
    // that can fail. A swap needs no memory, so the name and its picture cannot end up out of
    // step.
    ImageFile.swap(name);
    m_filePicture = std::move(picture);
}

void CDSPictureBox::ReloadFilePicture()
{
    // The name is kept even when it yields no picture; GetShownPicture then falls back on Picture.
    // Exchange carries just the name, which is why AfterLoad comes here.
    m_filePicture = ImageFile.empty() ? EnginePicture() : Designer().LoadPicture(ImageFile);
}

void CDSPictureBox::RecordBounds()
{
    // The marker used below stands for an index of 0, so a box with another index is recorded in
    // the ordinary way, or its index would be lost.
    if (ImageIndex != 0)
        return CDSControl::RecordBounds();
    // Declared first, the group closes last, when the box has its real index and picture back.
    const UndoGroup step(History());
    // While the bounds are being recorded, the box poses as one with the marker index and no
    // picture. This keeps a mere move from storing the whole picture. When the record is loaded,
    // Exchange recognises the marker, sets the index to 0 and leaves Picture alone.
    const ScopedValue index(ImageIndex, kKeepPictureIndex);
    const ScopedValue picture(Picture, {});
    CDSControl::RecordBounds();
}

void CDSPictureBox::DrawContent(CDrawDevice& device, const RECT& content) const
{
    if (const EnginePicture picture = GetShownPicture())
    {
        // The engine's own pictures are drawn unrotated; RotateMode keeps its value for when the
        // index changes.
        const QVRotateMode rotation = ImageIndex < 0 ? QVRotateMode::None : RotateMode;
        DrawPictureObject(device, picture, content,
                          {Alignment, SizeMode, BackColor, BackStyle, TransparentMode, rotation});
    }
}

void CDSPictureBox::EditContent()
{
    EditContentInDialog(*this, [this] { return Designer().Dialogs().EditPicture(Picture); }, SetPictureBoxPicture);
}

void CDSPictureBox::Exchange(EngineExchange& engine)
{
    CDSControl::Exchange(engine);
    engine.Value(L"Alignment", Alignment);
    engine.Value(L"SizeMode", SizeMode);
    engine.Value(L"TransparentMode", TransparentMode);
    engine.Value(L"RotateMode", RotateMode);
    engine.Value(L"ImageIndex", ImageIndex);
    engine.Value(L"ImageFile", ImageFile);
    ExchangeLink(engine, L"DataField", DataField);

    // ImageIndex has just been read above, so the marker can be seen here. Reading Picture as well
    // would replace the box's picture with the empty one in the record.
    if (engine.IsLoading() && ImageIndex == kKeepPictureIndex)
        ChangeJournal::Store(ImageIndex, 0);
    // A template leaves out the picture while a file gives one; the box still shows it when the file cannot be read.
    else if (engine.IsLoading() || ImageFile.empty() || WholeStateScope::IsActive())
        engine.Value(L"Picture", Picture);
}

void SetPictureBoxPicture(CDSPictureBox& box, const EnginePicture& picture)
{
    ChangeContent(box, [&] { box.Picture = picture; });
}
}

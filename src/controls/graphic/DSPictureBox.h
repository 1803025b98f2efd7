// The box that shows a picture: its own, a file's, one of the report's image list or one of the engine's.
#pragma once

#include "model/controls/DSControl.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSPictureBox final : public CDSControl
{
public:
    explicit CDSPictureBox(CDSCellRoot& cell) : CDSControl(cell, QVControlType::PictureBox) {}

    QVPictureAlignment Alignment = QVPictureAlignment::Center;
    QVSizeMode SizeMode = QVSizeMode::Zoom;
    QVTransparentMode TransparentMode = QVTransparentMode::None;
    QVRotateMode RotateMode = QVRotateMode::None;
    // Above 0 a number in the image list, below 0 a picture of the engine; 0 leaves it to ImageFile and Picture.
    int ImageIndex = 0;
    std::wstring ImageFile;
    EnginePicture Picture; // Not saved while there is an ImageFile.
    FieldLink DataField{*this};

    // Null when there is none to show.
    EnginePicture GetShownPicture() const;
    // Stores the name with the picture that it gives. A name that gives none is refused with the reason, and the box
    // keeps its name and picture; so it does when memory runs out.
    void SetImageFile(const std::wstring& file);
    // Follows a change of ImageFile.
    void ReloadFilePicture();

    ObjectType GetType() const override;
    void RecordBounds() override;

private:
    void DrawContent(CDrawDevice& device, const RECT& content) const override;
    void EditContent() override;
    void Exchange(EngineExchange& engine) override;
    void AfterLoad() override { ReloadFilePicture(); }

    EnginePicture m_filePicture;
};

// As an undo step.
void SetPictureBoxPicture(CDSPictureBox& box, const EnginePicture& picture);
}

// The pictures of a report that boxes and markup refer to by position.
#pragma once

#include "engine/contract/EnginePicture.h"
#include "model/core/DSObject.h"

namespace QVDesign
{
class CDSImageList final : public CDSObject
{
public:
    explicit CDSImageList(CDSObject& report) : CDSObject(report, 0) {}

    std::vector<EnginePicture> Images;

    // Counted from 1; null for a number outside the list.
    EnginePicture FindByNumber(int number) const
    {
        return number >= 1 && number <= std::ssize(Images) ? Images[number - 1] : EnginePicture();
    }

    ObjectType GetType() const override { return {ClassId::ImageList}; }
    // Selects the report: the list is never selected itself.
    void Select(bool extend = false) override;
    // Repaints every band, since any box may show one of the pictures.
    void Invalidate() override { Parent()->Invalidate(); }

    // The engine object of the list is a report, of which only the pictures are read or written.
    EngineObject GetEngineObject() const override;
    void LoadFromEngine(const EngineObject& engine, bool withChildren) override;
    void SaveToEngine(const EngineObject& engine, bool withChildren) override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::ImageList}; }
};
}

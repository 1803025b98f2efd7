// The image list to and from the engine.
#include "model/report/DSImageList.h"

#include "engine/contract/EngineReport.h"
#include "model/core/SelectionList.h"

namespace QVDesign
{
void CDSImageList::Select(bool)
{
    Selection().SelectReport();
}

EngineObject CDSImageList::GetEngineObject() const
{
    return Scratch(ObjectKind::ImageList);
}

void CDSImageList::LoadFromEngine(const EngineObject& engine, bool)
{
    const EngineCollection pictures = EngineReport(engine).ImageList();
    // Emptied first, so loading a second time replaces the pictures instead of adding to them.
    Images.clear();
    // The engine counts from 1: its picture 1 lands in Images[0], which FindByNumber(1) returns.
    for (int number = 1, count = pictures.Count(); number <= count; ++number)
        Images.push_back(pictures.Picture(number));
}

void CDSImageList::SaveToEngine(const EngineObject& engine, bool)
{
    const EngineCollection pictures = EngineReport(engine).ImageList();
    // Only adds; CDSReport::SaveToEngine has cleared the engine report before.
    for (const EnginePicture& picture : Images)
        pictures.Add(picture);
}
}

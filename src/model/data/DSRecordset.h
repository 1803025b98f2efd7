// The data of a detail grid or a chart: where it comes from, and its fields.
#pragma once

#include "model/core/ObjectLinks.h"
#include "model/core/OwnedList.h"

namespace QVDesign
{
class CDSField;

class CDSRecordset final : public CDSObject, public CObjectAttachee
{
public:
    explicit CDSRecordset(CDSObject& owner);
    ~CDSRecordset() override;

    std::wstring ConnectionString;
    OwnedList<CDSField> Fields;

    ObjectType GetType() const override;
};
}

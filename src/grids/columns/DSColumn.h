// A column of the detail grid.
#pragma once

#include "model/core/ObjectLinks.h"

namespace QVDesign
{
class CDSColumn final : public CDSObject, public CObjectAttacher
{
public:
    ObjectType GetType() const override;
};
}

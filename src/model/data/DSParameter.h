// A parameter of the report.
#pragma once

#include "model/core/ObjectLinks.h"

namespace QVDesign
{
class CDSParameter final : public CDSObject, public CObjectAttacher
{
public:
    explicit CDSParameter(CDSReport& report);

    ObjectType GetType() const override;
};
}
